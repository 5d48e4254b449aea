// The controls the activities share, as scene templates on the kit: the top bar with its
// title and its home, music and tutorial buttons, the bottom bar with its big button,
// the column of category tabs, the wheel, the background drawing and the red light.
// Each builder makes the control's figure in a holder placed `at` (the figure's origin
// is the holder's centre) with the clickables where the art draws the buttons, and
// returns the control's script, wired; the activity adds the screen-shape rules of its
// own kind to the holders.
//
// Where the art puts things, in units of the 1920 x 1080 canvas from the figure's origin:
// the top bar's home button at (-840, 0) and music button at (840, 0), 130 across, its
// title plate 860 x 96 at (0, 12); the bottom bar's button at (0, -10), 170 across, on a
// strip from y -95 to 25; the tabs at (0, 240), (0, 80), (0, -80), (0, -240), each 140
// square.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "scenes/kit/Placement.h"

namespace Engine {
class GameObject;
}

namespace Tarnvale {
class BackgroundDrawingScript;
class BottomUiScript;
class CategoriesScript;
class RedLightScript;
class UpperUiScript;
class WheelPlayerScript;
}  // namespace Tarnvale

namespace Tarnvale::Scenes {

class ControlsBuilder {
 public:
  static constexpr const char* TOP_BAR_FIGURE = "figures/bars/top-bar";
  static constexpr const char* TUTORIAL_BUTTON_FIGURE = "figures/bars/tutorial-button";
  static constexpr const char* BOTTOM_BAR_FIGURE = "figures/bars/bottom-bar";
  static constexpr const char* CATEGORIES_FIGURE = "figures/bars/categories";
  static constexpr const char* WHEEL_FIGURE = "figures/bars/wheel";
  static constexpr const char* BACKGROUND_DRAWING_FIGURE = "figures/bars/background-drawing";
  static constexpr const char* RED_LIGHT_FIGURE = "figures/bars/red-light";
  static constexpr const char* TUTORIAL_BUTTON_LOOP_ANIM = "loop";

  // Names a script can address.
  static constexpr const char* MUSIC_BUTTON = "MusicButton";
  static constexpr const char* TUTORIAL_BUTTON = "TutorialButton";
  static constexpr const char* TAB_MOVEMENTS = "TabMovements";
  static constexpr const char* TAB_ENGINES = "TabEngines";
  static constexpr const char* TAB_ACTIONS = "TabActions";
  static constexpr const char* TAB_REACTIONS = "TabReactions";

  // The bars hang on the top and bottom edges of a canvas of the reference width.
  static constexpr Placement TOP_BAR_AT{.anchor = Anchor::TOP, .position = {0, -80}, .size = {1920, 160}};
  static constexpr Placement BOTTOM_BAR_AT{.anchor = Anchor::BOTTOM, .position = {0, 105}, .size = {1920, 212}};

  static constexpr float BAR_BUTTON_SIZE = 130;
  static constexpr Engine::Vec2 HOME_BUTTON_AT{-840, 0};
  static constexpr Engine::Vec2 MUSIC_BUTTON_AT{840, 0};
  static constexpr Engine::Vec2 TITLE_PLATE_AT{0, 12};
  static constexpr Engine::Vec2 TITLE_PLATE_SIZE{860, 96};
  static constexpr float BOTTOM_BUTTON_SIZE = 170;
  static constexpr Engine::Vec2 BOTTOM_BUTTON_AT{0, -10};
  static constexpr float TAB_SIZE = 140;
  static constexpr float TAB_Y[4] = {240, 80, -80, -240};

  // The top bar; the tutorial button sits `tutorialAt` from the bar's origin, the red
  // light `redLightAt`. A screen with no tutorial has no tutorial button, and without a
  // place for the light there is none.
  struct TopBar {
    Engine::GameObject* holder = nullptr;
    UpperUiScript* script = nullptr;
    RedLightScript* redLight = nullptr;
  };
  static TopBar BuildTopBar(Engine::GameObject* parent, const Placement& at, std::optional<Engine::Vec2> tutorialAt,
                            std::optional<Engine::Vec2> redLightAt);
  // On screens narrower than 16:9 the top bar, as wide as the reference canvas, shrinks
  // to what is left of it: 1728 units on a 16:10 screen, 1440 on a 4:3 one.
  static void ShrinkOnNarrowScreens(const TopBar& bar);

  // The bottom bar with its button named `buttonName`; an empty name: a bar that is
  // only a decoration, with no button to press.
  static BottomUiScript* BuildBottomBar(Engine::GameObject* parent, const Placement& at, const std::string& buttonName);

  // Bands of the bars' own blue along the top and bottom edges of `canvas`, behind the
  // bars, so that no sliver of what is behind shows between a bar and the edge when the
  // bar moves or shrinks, or stops short of a screen wider than the reference canvas.
  static void BuildEdgeBands(Engine::GameObject* canvas);

  // The tabs of the four categories; in Sequence Mode the last two stay unwired.
  static CategoriesScript* BuildCategoryTabs(Engine::GameObject* parent, const Placement& at);

  // Invisible until its activity fades it in.
  static WheelPlayerScript* BuildWheel(Engine::GameObject* parent, const Placement& at);

  static BackgroundDrawingScript* BuildBackgroundDrawing(Engine::GameObject* parent, const Placement& at);

  static RedLightScript* BuildRedLight(Engine::GameObject* parent, const Placement& at);

  // A holder whose centre is its origin: where a figure's (0, 0) goes.
  static Engine::GameObject* AddHolder(Engine::GameObject* parent, const std::string& name, const Placement& at);
  // A clickable area of `size` at `centre` of the holder, answering taps though it draws
  // nothing: the art under it shows the button.
  static Engine::GameObject* AddTapArea(Engine::GameObject* holder, const std::string& name, Engine::Vec2 centre,
                                        Engine::Vec2 size);
};

}  // namespace Tarnvale::Scenes
