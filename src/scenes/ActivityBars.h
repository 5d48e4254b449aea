// The controls the activities share, as scene templates on the kit: the top bar with the
// screen's title and the home, music and tutorial buttons; the bottom bar with its big
// button, the wheel beside it and the red light; the category tabs; the background
// drawing. Each is placed where the bar figures are drawn to be on the 1920 x 1080
// reference, and wired to its script; the scene adds the screen-shape movers of its own
// activity to what each builder returns.
//
// The bars are anchored to the top and bottom edges and their strips run across the
// whole width of any screen; the buttons sit over the figure's drawing of them, each a
// hit area of its own that is at least as large as what it shows.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "shell/SceneObjectName.h"

namespace Tarnvale {
class BackgroundDrawingScript;
class BottomUiScript;
class CategoriesScript;
class UpperUiScript;
}  // namespace Tarnvale

namespace Tarnvale::Scenes {

class ActivityBars {
 public:
  static constexpr const char* TOP_BAR_FIGURE = "figures/bars/top-bar";
  static constexpr const char* TUTORIAL_BUTTON_FIGURE = "figures/bars/tutorial-button";
  static constexpr const char* BOTTOM_BAR_FIGURE = "figures/bars/bottom-bar";
  static constexpr const char* CATEGORIES_FIGURE = "figures/bars/categories";
  static constexpr const char* WHEEL_FIGURE = "figures/bars/wheel";
  static constexpr const char* RED_LIGHT_FIGURE = "figures/bars/red-light";
  static constexpr const char* BACKGROUND_DRAWING_FIGURE = "figures/bars/background-drawing";

  // The names a script addresses.
  static constexpr const char* HOME_BUTTON = SceneObjectName::HOME_BUTTON;
  static constexpr const char* MUSIC_BUTTON = "MusicButton";
  static constexpr const char* TUTORIAL_BUTTON = "TutorialButton";
  static constexpr const char* PLAY_BUTTON = "PlayButton";
  static constexpr const char* TAB_MOVEMENTS = "TabMovements";
  static constexpr const char* TAB_ENGINES = "TabEngines";
  static constexpr const char* TAB_ACTIONS = "TabActions";
  static constexpr const char* TAB_REACTIONS = "TabReactions";

  static constexpr const char* TOP_BAR_NAME = "TopBar";
  static constexpr const char* BOTTOM_BAR_NAME = "BottomBar";
  static constexpr const char* CATEGORIES_NAME = "Categories";
  static constexpr const char* WHEEL_NAME = "Wheel";
  static constexpr const char* RED_LIGHT_NAME = "RedLight";
  static constexpr const char* BACKGROUND_DRAWING_NAME = "BackgroundDrawing";

  // The bars' places on the reference: the middle of each figure, from the edge it
  // hangs on. Far enough in that the bars' buttons stay whole on the screen also where a
  // long phone moves the bars out towards its edges.
  static constexpr float TOP_BAR_BELOW_TOP = 80;
  static constexpr float BOTTOM_BAR_ABOVE_BOTTOM = 105;

  // The top bar, across the top edge of `canvas`.
  static UpperUiScript* BuildTopBar(Engine::GameObject* canvas);
  // The bottom bar, across the bottom edge, with its button, the wheel at its right and
  // the red light at its left.
  static BottomUiScript* BuildBottomBar(Engine::GameObject* canvas);
  // The column of tabs, the figure's origin at `origin` from the middle of `parent`.
  // The tabs that `tabs` counts (2 or 4, from the top) are wired and named.
  static CategoriesScript* BuildCategories(Engine::GameObject* parent, Engine::Vec2 origin, int tabs);
  // The drawing behind the whole screen, standing on its bottom edge, frozen until the
  // opening.
  static BackgroundDrawingScript* BuildBackgroundDrawing(Engine::GameObject* canvas);
};

}  // namespace Tarnvale::Scenes
