/*
 * Assembles the controls of an activity from a common pattern: a holder that carries the script,
 * the art as a child figure, and invisible tap areas where the art shows buttons. Each builder
 * wires the figure and clickables into the script before returning it, so the scene only has to
 * place the result. ShrinkOnNarrowScreens is a separate step that needs a TopBar whose holder
 * BuildTopBar has already filled in.
 */
#include "scenes/ControlsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Image.h"
#include "input/ClickableObjectScript.h"
#include "modes/controls/BackgroundDrawingScript.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/controls/CategoriesScript.h"
#include "modes/controls/RedLightScript.h"
#include "modes/controls/UpperUiScript.h"
#include "modes/controls/WheelPlayerScript.h"
#include "scenes/kit/SceneKit.h"
#include "shell/RectScalerBelowThresholdScript.h"
#include "shell/SceneObjectName.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kTitleSize = 56;
constexpr int kTitleMinSize = 40;
// The title keeps clear of the plate's rounded ends.
constexpr Vec2 kTitleInset{60, 12};

// One shrinking rule for the top bar: the scale to use on screens narrower than
// xThreshold:yThreshold.
struct NarrowScale {
  float scale;
  int xThreshold, yThreshold;
};
// The later rule wins where both hold.
constexpr NarrowScale kNarrowTopBar[] = {{0.9f, 16, 9}, {0.75f, 16, 10}};

constexpr float kEdgeBand = 60;
// The channels run from 0 to 1, hence the division: 0x2a is 42, and 42 / 255 gives about 0.165.
constexpr Engine::Color kBarBlue{0x2a / 255.0f, 0x7f / 255.0f, 0xc9 / 255.0f};

// The art hangs under the holder, so moving or scaling the holder carries it along.
Engine::Figure* AddArt(GameObject* holder, const std::string& name, const char* figure) {
  return AddFigure(holder, name, {.pivot = kCentre}, figure);
}

}  // namespace

// A pivot the caller gives is kept; only a missing one becomes the centre, so that the position
// then names the holder's middle and scaling leaves that point in place.
GameObject* ControlsBuilder::AddHolder(GameObject* parent, const std::string& name, const Placement& at) {
  Placement centred = at;
  if (!centred.pivot) centred.pivot = kCentre;
  return AddRect(parent, name, centred);
}

// The image is fully transparent but still a raycast target, which is what lets it take taps
// without covering the art. The object is returned rather than its clickable, so a caller can also
// hang art under it, as the tutorial button does.
GameObject* ControlsBuilder::AddTapArea(GameObject* holder, const std::string& name, Vec2 centre, Vec2 size) {
  Engine::Image* area = AddImage(holder, name, {.position = centre, .size = size, .pivot = kCentre},
                                 {.color = Palette::WHITE.WithAlpha(0), .raycastTarget = true});
  area->gameObject().AddComponent<ClickableObjectScript>();
  return &area->gameObject();
}

ControlsBuilder::TopBar ControlsBuilder::BuildTopBar(GameObject* parent, const Placement& at,
                                                     std::optional<Vec2> tutorialAt, std::optional<Vec2> redLightAt) {
  TopBar bar;
  bar.holder = AddHolder(parent, "TopBar", at);
  Engine::Figure* art = AddArt(bar.holder, "TopBarArt", TOP_BAR_FIGURE);
  bar.script = bar.holder->AddComponent<UpperUiScript>();
  bar.script->mySkel = art;
  // The inset comes off the plate's whole size, so around a shared centre it leaves 30 free at
  // each end and 6 above and below.
  bar.script->titleText =
      AddLabel(bar.holder, "Title", {.position = TITLE_PLATE_AT, .size = TITLE_PLATE_SIZE - kTitleInset}, std::string(),
               {.fontSize = kTitleSize, .color = Palette::INK, .minFontSize = kTitleMinSize});
  const Vec2 button{BAR_BUTTON_SIZE, BAR_BUTTON_SIZE};
  bar.script->homeButton = AddTapArea(bar.holder, SceneObjectName::HOME_BUTTON, HOME_BUTTON_AT, button)
                               ->GetComponent<ClickableObjectScript>();
  bar.script->volumeButton =
      AddTapArea(bar.holder, MUSIC_BUTTON, MUSIC_BUTTON_AT, button)->GetComponent<ClickableObjectScript>();

  // The tutorial button is optional; without a place for it, popupButton is not assigned here. It
  // brings its own figure, placed under the tap area so that both move together.
  if (tutorialAt) {
    GameObject* tutorial = AddTapArea(bar.holder, TUTORIAL_BUTTON, *tutorialAt, button);
    AddFigure(tutorial, "TutorialButtonArt", {.pivot = kCentre}, TUTORIAL_BUTTON_FIGURE,
              {.animation = TUTORIAL_BUTTON_LOOP_ANIM});
    bar.script->popupButton = tutorial->GetComponent<ClickableObjectScript>();
  }

  if (redLightAt) bar.redLight = BuildRedLight(bar.holder, {.position = *redLightAt});
  return bar;
}

// Adds one scaler for each rule, in table order, and that order matters: a 4:3 screen (1.33) is
// narrower than both 16:9 (1.78) and 16:10 (1.6), so it must end at 0.75, not 0.9. A 5:3 screen
// (1.67) meets only the first rule and gets 0.9.
void ControlsBuilder::ShrinkOnNarrowScreens(const TopBar& bar) {
  for (const auto& [scale, x, y] : kNarrowTopBar) {
    auto* narrow = bar.holder->AddComponent<RectScalerBelowThresholdScript>();
    narrow->scale = scale;
    narrow->xThreshold = x;
    narrow->yThreshold = y;
  }
}

void ControlsBuilder::BuildEdgeBands(GameObject* canvas) {
  // The zero width adds nothing to the stretched anchors, so the band spans the canvas at any
  // width.
  AddBox(canvas, "TopBand", {.anchor = Anchor::STRETCH_TOP, .size = {0, kEdgeBand}}, kBarBlue);
  AddBox(canvas, "BottomBand", {.anchor = Anchor::STRETCH_BOTTOM, .size = {0, kEdgeBand}}, kBarBlue);
}

BottomUiScript* ControlsBuilder::BuildBottomBar(GameObject* parent, const Placement& at,
                                                const std::string& buttonName) {
  GameObject* holder = AddHolder(parent, "BottomBar", at);
  auto* script = holder->AddComponent<BottomUiScript>();
  script->mySkel = AddArt(holder, "BottomBarArt", BOTTOM_BAR_FIGURE);
  // An empty name asks for a bar without a tap area: the art is still there, but the script's
  // button is not assigned.
  if (buttonName.empty()) return script;
  script->button = AddTapArea(holder, buttonName, BOTTOM_BUTTON_AT, {BOTTOM_BUTTON_SIZE, BOTTOM_BUTTON_SIZE})
                       ->GetComponent<ClickableObjectScript>();
  return script;
}

CategoriesScript* ControlsBuilder::BuildCategoryTabs(GameObject* parent, const Placement& at) {
  GameObject* holder = AddHolder(parent, "CategoryTabs", at);
  auto* script = holder->AddComponent<CategoriesScript>();
  script->mySkel = AddArt(holder, "CategoryTabsArt", CATEGORIES_FIGURE);
  const Vec2 tab{TAB_SIZE, TAB_SIZE};
  const auto clickable = [&](const char* name, float y) {
    return AddTapArea(holder, name, {0, y}, tab)->GetComponent<ClickableObjectScript>();
  };
  script->movementsButton = clickable(TAB_MOVEMENTS, TAB_Y[0]);
  script->enginesButton = clickable(TAB_ENGINES, TAB_Y[1]);
  script->actionsButton = clickable(TAB_ACTIONS, TAB_Y[2]);
  script->reactionsButton = clickable(TAB_REACTIONS, TAB_Y[3]);
  return script;
}

WheelPlayerScript* ControlsBuilder::BuildWheel(GameObject* parent, const Placement& at) {
  GameObject* holder = AddHolder(parent, "Wheel", at);
  // Starts at alpha 0, so the wheel is invisible until something raises its alpha. The fader sits
  // on the figure's own object, while the player script sits on the holder.
  Engine::Figure* figure =
      AddFigure(holder, "WheelArt", {.pivot = kCentre}, WHEEL_FIGURE, {.color = Palette::WHITE.WithAlpha(0)});
  auto* script = holder->AddComponent<WheelPlayerScript>();
  script->mySkel = figure;
  script->myFader = figure->gameObject().AddComponent<SkeletonFaderScript>();
  return script;
}

BackgroundDrawingScript* ControlsBuilder::BuildBackgroundDrawing(GameObject* parent, const Placement& at) {
  GameObject* holder = AddHolder(parent, "BackgroundDrawing", at);
  auto* script = holder->AddComponent<BackgroundDrawingScript>();
  script->mySkel = AddArt(holder, "BackgroundDrawingArt", BACKGROUND_DRAWING_FIGURE);
  return script;
}

RedLightScript* ControlsBuilder::BuildRedLight(GameObject* parent, const Placement& at) {
  GameObject* holder = AddHolder(parent, "RedLight", at);
  auto* script = holder->AddComponent<RedLightScript>();
  script->mySkel = AddArt(holder, "RedLightArt", RED_LIGHT_FIGURE);
  return script;
}

}  // namespace Tarnvale::Scenes
