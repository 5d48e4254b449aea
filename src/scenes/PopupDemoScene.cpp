#include "scenes/PopupDemoScene.h"

#include "demo/PopupDemoScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "scenes/kit/SceneKit.h"
#include "shell/TextControllerScript.h"
#include "shell/TextKeys.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;

// A scene to darken: sky, a meadow, the game's title and the introduction's dragon.
void BuildBackdrop(TextControllerScript& texts) {
  GameObject* canvas = MakeCanvas("Canvas");
  AddBox(canvas, "Sky", Placement::Stretched(), Palette::SKY);
  AddBox(canvas, "Meadow", {.anchor = {{0, 0}, {1, 0.3f}}}, Palette::PLATEAU_GRASS);
  AddLabel(canvas, "Title", {.anchor = Anchor::STRETCH_TOP, .size = {0, 150}}, Localized{texts, TextKeys::TARNVALE},
           {.fontSize = 96, .upperCase = true});
  AddFigure(canvas, "Dragon", {.position = {-780, -330}, .size = {340, 340}}, PopupBuilder::INTRO_FIGURE,
            {.animation = "loop"});
}

}  // namespace

void PopupDemoScene::Build() {
  SceneBasics::BuildSceneFrame();
  // The scene's objects wake only once all of them are built, so the services are
  // reached through their object here.
  GameObject* services = PopupBuilder::BuildPopupServices();
  BuildBackdrop(*services->GetComponent<TextControllerScript>());
  PopupBuilder::NoticePopups popups = PopupBuilder::BuildNoticePopups();
  popups.canvas->AddComponent<Demo::PopupDemoScript>();
}

void PopupDemoScene::Register() { Engine::Scenes::Register(NAME, &PopupDemoScene::Build); }

}  // namespace Tarnvale::Scenes
