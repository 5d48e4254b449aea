#include "scenes/SplashScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "menus/splash/ActivityMenuScript.h"
#include "menus/splash/ComingSoonPopupPanelScript.h"
#include "menus/splash/DeviceRemindersScript.h"
#include "menus/splash/DragonScript.h"
#include "menus/splash/GameControllerScript.h"
#include "menus/splash/NarrationButtonScript.h"
#include "menus/splash/VolumeButtonScript.h"
#include "scenes/ActivityServices.h"
#include "scenes/ControlsBuilder.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "scenes/kit/SceneKit.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "ui/FigurePartFollowerScript.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;

// Where things go, in units of the canvas: 1920 wide, 1080 high on a 16:9 screen, from
// 864 (20:9) to 1440 (4:3) on others. The dragon and the cards hang on the bottom edge,
// the music switch on the upper right corner with the narration switch to its left.
namespace Layout {
// The dragon's origin is the ground between its feet; at scale 1 it is about 620 x 700.
// It stands just over the cards, low enough for its horns to clear the top of a 19.5:9
// screen, which leaves it 886 units.
constexpr Placement kDragon{.anchor = Anchor::BOTTOM, .position = {0, 355}, .size = {620, 700}, .pivot = Vec2{0.5f, 0}};
// The tap area covers the body and the head, from the dragon's centre.
constexpr Vec2 kDragonTapArea{0, -20};
constexpr Vec2 kDragonTapSize{460, 620};

// The cards' origin is the centre of the middle one.
constexpr Placement kActivityMenu{.anchor = Anchor::BOTTOM, .position = {0, 195}, .size = {1560, 330}};
constexpr float kCardX[3] = {-560, 0, 560};
constexpr Vec2 kCard{440, 330};
// A card's label stands on its plate, under the picture.
constexpr float kLabelY = -121;
constexpr Vec2 kLabel{372, 60};
constexpr int kLabelSize = 46;
constexpr int kLabelMinSize = 30;

constexpr Placement kMusicButton{
    .anchor = Anchor::TOP_RIGHT, .position = {-110, -110}, .size = {168, 168}, .pivot = Vec2{0.5f, 0.5f}};
// A button's width and a gap to the left of the music switch, as high.
constexpr Placement kNarrationButton{
    .anchor = Anchor::TOP_RIGHT, .position = {-302, -110}, .size = {168, 168}, .pivot = Vec2{0.5f, 0.5f}};
}  // namespace Layout

void BuildBackground(GameObject* canvas) {
  AddBox(canvas, "Sky", Placement::Stretched(), Palette::SKY);
  AddFigure(canvas, "BackgroundDrawing", {.size = {1920, 1080}, .pivot = Vec2{0.5f, 0.5f}},
            ControlsBuilder::BACKGROUND_DRAWING_FIGURE, {.animation = "loop-free"});
}

void BuildDragon(GameObject* canvas) {
  Engine::Figure* figure = AddFigure(canvas, SplashScene::DRAGON, Layout::kDragon, SplashScene::DRAGON_FIGURE);
  GameObject& object = figure->gameObject();
  const float s = SplashScene::DRAGON_SCALE;
  object.transform.localScale = {s, s, s};
  auto* dragon = object.AddComponent<Splash::DragonScript>();
  dragon->mySkel = figure;
  dragon->myClickable =
      ControlsBuilder::AddTapArea(&object, SplashScene::DRAGON_TAP_AREA, Layout::kDragonTapArea, Layout::kDragonTapSize)
          ->GetComponent<ClickableObjectScript>();
}

void BuildActivityMenu(GameObject* canvas) {
  Placement at = Layout::kActivityMenu;
  at.pivot = Vec2{0.5f, 0.5f};
  Engine::Figure* figure = AddFigure(canvas, SplashScene::ACTIVITY_MENU, at, SplashScene::ACTIVITY_MENU_FIGURE,
                                     {.animation = SplashScene::APPEAR_ANIM, .loop = false});
  figure->GetState().SetAnimation(SplashScene::LOOP_TRACK, SplashScene::LOOP_ANIM, true);
  GameObject& object = figure->gameObject();
  auto* menu = object.AddComponent<Splash::ActivityMenuScript>();
  menu->mySkel = figure;

  const struct {
    const char* button;
    const char* label;
    Engine::Ref<ClickableObjectScript> Splash::ActivityMenuScript::*clickable;
    Engine::Ref<Engine::Text> Splash::ActivityMenuScript::*text;
  } cards[] = {
      {SplashScene::FREE_MODE_BUTTON, "FreeModeLabel", &Splash::ActivityMenuScript::firstButton,
       &Splash::ActivityMenuScript::firstText},
      {SplashScene::SEQUENCE_MODE_BUTTON, "SequenceModeLabel", &Splash::ActivityMenuScript::secondButton,
       &Splash::ActivityMenuScript::secondText},
      {SplashScene::PUZZLE_MODE_BUTTON, "PuzzleModeLabel", &Splash::ActivityMenuScript::thirdButton,
       &Splash::ActivityMenuScript::thirdText},
  };
  for (int n = 0; n < 3; ++n) {
    const auto& card = cards[n];
    const float x = Layout::kCardX[n];
    Engine::Text* label =
        AddLabel(&object, card.label, {.position = {x, Layout::kLabelY}, .size = Layout::kLabel}, std::string(),
                 {.fontSize = Layout::kLabelSize, .color = Palette::WHITE, .minFontSize = Layout::kLabelMinSize});
    // The label pops in with its card and sinks with it when pressed.
    auto* follower = label->gameObject().AddComponent<FigurePartFollowerScript>();
    follower->figure = figure;
    follower->part = "button" + std::to_string(n + 1);
    menu->*card.text = label;
    menu->*card.clickable =
        ControlsBuilder::AddTapArea(&object, card.button, {x, 0}, Layout::kCard)->GetComponent<ClickableObjectScript>();
  }
}

void BuildMusicButton(GameObject* canvas) {
  Engine::Image* image = AddImage(canvas, SplashScene::MUSIC_BUTTON, Layout::kMusicButton,
                                  {.sprite = SplashScene::MUSIC_ON_SPRITE, .raycastTarget = true});
  GameObject& object = image->gameObject();
  object.AddComponent<ClickableObjectScript>();
  auto* button = object.AddComponent<Splash::VolumeButtonScript>();
  button->volumeOnSprite = SplashScene::MUSIC_ON_SPRITE;
  button->volumeOffSprite = SplashScene::MUSIC_OFF_SPRITE;
  button->myImage = image;
}

void BuildNarrationButton(GameObject* canvas) {
  Engine::Image* image = AddImage(canvas, SplashScene::NARRATION_BUTTON, Layout::kNarrationButton,
                                  {.sprite = SplashScene::NARRATION_ON_SPRITE, .raycastTarget = true});
  GameObject& object = image->gameObject();
  object.AddComponent<ClickableObjectScript>();
  auto* button = object.AddComponent<Splash::NarrationButtonScript>();
  button->narrationOnSprite = SplashScene::NARRATION_ON_SPRITE;
  button->narrationOffSprite = SplashScene::NARRATION_OFF_SPRITE;
  button->myImage = image;
}

void BuildPopups() {
  const PopupBuilder::NoticePopups popups = PopupBuilder::BuildNoticePopups();
  // Under the warnings, which must show over anything else that is open.
  PopupBuilder::BuildComingSoonPopup(popups.canvas)->gameObject().SetAsFirstSibling();
}

void BuildController() {
  auto* controller = GameObject::Create("GameController");
  controller->SetTag(SceneManager::GAME_CONTROLLER_TAG);
  controller->AddComponent<Splash::GameControllerScript>();
  // Where the platform cannot read the headphones or the volume, the first visit reminds
  // of them instead (it does nothing where both can be read).
  controller->AddComponent<Splash::DeviceRemindersScript>();
}

}  // namespace

void SplashScene::Build() {
  SceneBasics::BuildSceneFrame();
  // The main menu is the screen behind every other: its back key leaves the app.
  ActivityServices::Build(MUSIC, ActivityServices::BackKey::Quit);
  BuildPopups();

  GameObject* canvas = MakeCanvas("Canvas", {.matchWidthOrHeight = MATCH_WIDTH});
  BuildBackground(canvas);
  BuildDragon(canvas);
  BuildActivityMenu(canvas);
  BuildMusicButton(canvas);
  BuildNarrationButton(canvas);
  BuildController();
}

void SplashScene::Register() { Engine::Scenes::Register(SceneObjectName::SPLASH_SCENE_NAME, &SplashScene::Build); }

}  // namespace Tarnvale::Scenes
