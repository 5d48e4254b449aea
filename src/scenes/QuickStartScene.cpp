/*
 * Builds a one-screen level picker from the level menu's own parts: its first region's picture,
 * button figure, button spots and music. The frame and services come first, because the title
 * takes its text from the text controller they return. The island is then laid on the canvas and
 * the buttons become its children, so they keep their places on it.
 */
#include "scenes/QuickStartScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Image.h"
#include "input/ClickableObjectScript.h"
#include "menus/fakesplash/GameControllerScript.h"
#include "menus/levelmenu/LevelButtonScript.h"
#include "scenes/ActivityServices.h"
#include "scenes/LevelMenuScene.h"
#include "scenes/SceneBasics.h"
#include "scenes/kit/SceneKit.h"
#include "shell/TextKeys.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using Controller = GameFakeSplash::GameControllerScript;

constexpr Vec2 kCentre{0.5f, 0.5f};
// The pivot is the middle, so the title's centre lies 130 below the top edge and its 120 of height
// spans 70 to 190.
constexpr Placement kTitle{.anchor = Anchor::TOP, .position = {0, -130}, .size = {1400, 120}, .pivot = kCentre};
constexpr int kTitleSize = 72;
constexpr Placement kIsland{.position = {0, -60}, .size = {1320, 740}};
constexpr Vec2 kNumber{120, 70};

// The button's object is named by the bare level number and sits relative to the island. The
// figure itself is the raycast target, so the clickable script goes on the same object, and the
// number is its child.
void BuildLevelButton(GameObject* island, int level, Vec2 at) {
  const Vec2 size{LevelMenuScene::LEVEL_BUTTON_SIZE, LevelMenuScene::LEVEL_BUTTON_SIZE};
  Engine::Figure* figure =
      AddFigure(island, std::to_string(level), {.position = at, .size = size, .pivot = kCentre},
                LevelMenuScene::LEVEL_BUTTON_FIGURE, {.animation = QuickStartScene::LOOP_ANIM, .raycastTarget = true});
  figure->gameObject().AddComponent<ClickableObjectScript>();
  AddLabel(&figure->gameObject(), LevelMenuScene::NumberName(level), {.size = kNumber}, std::to_string(level),
           {.fontSize = PuzzleLevelMenu::LevelButtonScript::TEXT_SIZE_WITHOUT_STARS, .color = Palette::INK});
}

}  // namespace

void QuickStartScene::Build() {
  SceneBasics::BuildSceneFrame();
  TextControllerScript& texts = ActivityServices::Build(LevelMenuScene::MUSIC, ActivityServices::BackKey::Quit);

  GameObject* canvas = MakeCanvas("Canvas", {.matchWidthOrHeight = MATCH_WIDTH});
  AddBox(canvas, "Sky", Placement::Stretched(), Palette::SKY);
  AddLabel(canvas, "Title", kTitle, Localized{texts, TextKeys::GAME_MODE},
           {.fontSize = kTitleSize, .color = Palette::INK, .upperCase = true});
  const auto& plateau = LevelMenuScene::Regions().front();
  GameObject* island = &AddImage(canvas, ISLAND, kIsland, {.sprite = plateau.sprite})->gameObject();
  // Levels count from 1 and spots from 0, so level 5 takes spot 4. The first level must stay at 1
  // or above, or the cast index would wrap round.
  for (int level = Controller::FIRST_LEVEL; level <= Controller::LAST_LEVEL; ++level)
    BuildLevelButton(island, level, LevelMenuScene::ButtonSpots()[static_cast<std::size_t>(level - 1)]);

  GameObject::Create("GameController")->AddComponent<Controller>();
}

void QuickStartScene::Register() { Engine::Scenes::Register(NAME, &QuickStartScene::Build); }

}  // namespace Tarnvale::Scenes
