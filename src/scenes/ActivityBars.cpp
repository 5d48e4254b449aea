#include "scenes/ActivityBars.h"

#include <string>

#include "audio/ButtonClickSoundScript.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "modes/controls/BackgroundDrawingScript.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/controls/CategoriesScript.h"
#include "modes/controls/RedLightScript.h"
#include "modes/controls/UpperUiScript.h"
#include "modes/controls/WheelPlayerScript.h"
#include "scenes/kit/SceneKit.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;

// Where the bar figures draw their parts, from each figure's origin: the top strip from
// -36 up, its rim under it, the bottom strip from 25 down, its rim over it. The bands
// go on past the strips' outer edges by the bars' distance from their screen edge, so
// they reach it wherever the bars are moved.
constexpr float kTopStripInner = -36;
constexpr float kTopRimY = -42;
constexpr float kBottomStripInner = 25;
constexpr float kBottomRimY = 30;
constexpr float kRimHeight = 12;
constexpr float kBandReach = 140;
constexpr Vec2 kHomeButton{-840, 0};
constexpr Vec2 kMusicButton{840, 0};
constexpr Vec2 kTutorialButton{640, 0};
constexpr float kBarButtonSize = 130;  // as the round buttons are drawn
constexpr Placement kTitle{.position = {0, 12}, .size = {800, 88}};
constexpr Vec2 kPlayButton{0, -10};
constexpr float kPlayButtonSize = 170;
constexpr Vec2 kWheel{530, -10};
constexpr float kWheelScale = 0.8f;
constexpr Vec2 kRedLight{-530, -10};
constexpr float kTabPitch = 160;  // tab 1 at y 240, tab 4 at -240
constexpr float kTabSize = 160;   // the tab is 140 across, its frame 178

constexpr int kTitleSize = 60;
constexpr int kTitleMinSize = 40;

// A strip of one colour across the whole width of the bar, at `y` from its middle, under
// the figure's own drawing of it.
void AddBand(GameObject* bar, const std::string& name, float y, float height, Engine::Color color) {
  AddBox(bar, name, {.anchor = Anchor::STRETCH_ACROSS, .position = {0, y}, .size = {0, height}}, color);
}

// A button over the figure's drawing of it.
ClickableObjectScript* AddButton(GameObject* parent, const std::string& name, Vec2 centre, float size) {
  Engine::Image* hit = AddHitArea(parent, name, {.position = centre, .size = {size, size}});
  return hit->gameObject().AddComponent<ClickableObjectScript>();
}

// A bar: a line across the canvas at `y` from the edge its anchors name, with the
// figure at its middle.
GameObject* AddBar(GameObject* canvas, const std::string& name, Anchors edge, float y) {
  return AddRect(canvas, name, {.anchor = edge, .position = {0, y}, .size = {0, 0}, .pivot = Vec2{0.5f, 0.5f}});
}

}  // namespace

UpperUiScript* ActivityBars::BuildTopBar(GameObject* canvas) {
  GameObject* bar = AddBar(canvas, TOP_BAR_NAME, Anchor::STRETCH_TOP, -TOP_BAR_BELOW_TOP);
  AddBand(bar, "TopBarStrip", kTopStripInner + kBandReach / 2, kBandReach, Palette::BAR);
  AddBand(bar, "TopBarRim", kTopRimY, kRimHeight, Palette::BAR_RIM);
  auto* script = bar->AddComponent<UpperUiScript>();
  script->mySkel = AddFigure(bar, "TopBarFigure", {}, TOP_BAR_FIGURE);
  script->titleText =
      AddLabel(bar, "Title", kTitle, "", {.fontSize = kTitleSize, .minFontSize = kTitleMinSize, .upperCase = true});
  script->homeButton = AddButton(bar, HOME_BUTTON, kHomeButton, kBarButtonSize);
  script->homeButton->gameObject().AddComponent<ButtonClickSoundScript>();
  script->volumeButton = AddButton(bar, MUSIC_BUTTON, kMusicButton, kBarButtonSize);
  AddFigure(bar, "TutorialButtonFigure", {.position = kTutorialButton}, TUTORIAL_BUTTON_FIGURE, {.animation = "loop"});
  script->popupButton = AddButton(bar, TUTORIAL_BUTTON, kTutorialButton, kBarButtonSize);
  return script;
}

BottomUiScript* ActivityBars::BuildBottomBar(GameObject* canvas) {
  GameObject* bar = AddBar(canvas, BOTTOM_BAR_NAME, Anchor::STRETCH_BOTTOM, BOTTOM_BAR_ABOVE_BOTTOM);
  AddBand(bar, "BottomBarRim", kBottomRimY, kRimHeight, Palette::BAR_RIM);
  AddBand(bar, "BottomBarStrip", kBottomStripInner - kBandReach / 2, kBandReach, Palette::BAR);
  auto* script = bar->AddComponent<BottomUiScript>();
  script->mySkel = AddFigure(bar, "BottomBarFigure", {}, BOTTOM_BAR_FIGURE);
  script->button = AddButton(bar, PLAY_BUTTON, kPlayButton, kPlayButtonSize);

  // Invisible until a program plays.
  Engine::Figure* wheel = AddFigure(bar, WHEEL_NAME, {.position = kWheel, .scale = kWheelScale}, WHEEL_FIGURE,
                                    {.color = Palette::WHITE.WithAlpha(0)});
  auto* wheelPlayer = wheel->gameObject().AddComponent<WheelPlayerScript>();
  wheelPlayer->mySkel = wheel;
  wheelPlayer->myFader = wheel->gameObject().AddComponent<SkeletonFaderScript>();

  Engine::Figure* light = AddFigure(bar, RED_LIGHT_NAME, {.position = kRedLight}, RED_LIGHT_FIGURE);
  light->gameObject().AddComponent<RedLightScript>()->mySkel = light;
  return script;
}

CategoriesScript* ActivityBars::BuildCategories(GameObject* parent, Vec2 origin, int tabs) {
  GameObject* column = AddRect(parent, CATEGORIES_NAME, {.position = origin});
  auto* script = column->AddComponent<CategoriesScript>();
  script->mySkel = AddFigure(column, "CategoriesFigure", {}, CATEGORIES_FIGURE);
  const auto tab = [&](int n, const char* name) {
    return AddButton(column, name, {0, kTabPitch * (1.5f - static_cast<float>(n))}, kTabSize);
  };
  script->movementsButton = tab(0, TAB_MOVEMENTS);
  script->enginesButton = tab(1, TAB_ENGINES);
  if (tabs > 2) {
    script->actionsButton = tab(2, TAB_ACTIONS);
    script->reactionsButton = tab(3, TAB_REACTIONS);
  }
  return script;
}

BackgroundDrawingScript* ActivityBars::BuildBackgroundDrawing(GameObject* canvas) {
  // The drawing's foot is 540 below its origin.
  Engine::Figure* drawing = AddFigure(canvas, BACKGROUND_DRAWING_NAME, {.anchor = Anchor::BOTTOM, .position = {0, 540}},
                                      BACKGROUND_DRAWING_FIGURE);
  auto* script = drawing->gameObject().AddComponent<BackgroundDrawingScript>();
  script->mySkel = drawing;
  return script;
}

}  // namespace Tarnvale::Scenes
