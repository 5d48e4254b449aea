/*
 * Builds a canvas with two empty status labels, a home button and the notice popups, next to a
 * device object that holds the monitors and the key handler. The controller comes last because it
 * is handed the two labels, which must exist by then. Register only passes Build on under the
 * scene's name and does not run it.
 */
#include "scenes/ControllerDemoScene.h"

#include "demo/ControllerDemoScript.h"
#include "demo/DeviceKeysScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "input/ClickableObjectScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "scenes/kit/SceneKit.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HeadphoneControllerScript.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;

constexpr float kHomeButtonSize = 160;
constexpr float kMargin = 40;

void BuildHomeButton(GameObject* canvas) {
  // From the top left corner a positive x leads right and a negative y leads down, so the margin
  // of 40 sets the button in from both edges. As a raycast target the image can receive the taps
  // meant for its clickable.
  Engine::Image* button = AddImage(
      canvas, SceneObjectName::HOME_BUTTON,
      {.anchor = Anchor::TOP_LEFT, .position = {kMargin, -kMargin}, .size = {kHomeButtonSize, kHomeButtonSize}},
      {.color = Palette::ORANGE, .raycastTarget = true});
  button->gameObject().AddComponent<ClickableObjectScript>();
  // A stretched child of the button, so the caption follows the button's size.
  AddLabel(&button->gameObject(), "Label", Placement::Stretched(), "HOME", {.fontSize = 44, .color = Palette::WHITE});
}

void BuildDevice() {
  auto* device = GameObject::Create("Device");
  GameObject::Create(ControllerDemoScene::HEADPHONE_CONTROLLER_NAME, device)->AddComponent<HeadphoneControllerScript>();
  GameObject::Create("DeviceVolumeController", device)->AddComponent<DeviceVolumeControllerScript>();
  device->AddComponent<Demo::DeviceKeysScript>();
}

}  // namespace

void ControllerDemoScene::Build() {
  SceneBasics::BuildSceneFrame();
  PopupBuilder::BuildPopupServices();
  BuildDevice();

  GameObject* canvas = MakeCanvas("Canvas");
  AddBox(canvas, "Background", Placement::Stretched(), Palette::SKY);
  AddLabel(canvas, "Title", {.position = {0, 330}, .size = {1400, 140}}, TITLE, {.fontSize = 96});
  Engine::Text* headset = AddLabel(canvas, "Headset", {.position = {0, 80}, .size = {1600, 90}}, "", {.fontSize = 60});
  Engine::Text* volume = AddLabel(canvas, "Volume", {.position = {0, -40}, .size = {1600, 90}}, "", {.fontSize = 60});
  AddLabel(canvas, "Keys", {.position = {0, -380}, .size = {1800, 70}}, KEYS_HELP, {.fontSize = 40});
  BuildHomeButton(canvas);

  PopupBuilder::BuildNoticePopups();

  auto* controllerObject = GameObject::Create("GameController");
  // Marks the object with the tag SceneManager defines for game controllers; its name alone would
  // not set one.
  controllerObject->SetTag(SceneManager::GAME_CONTROLLER_TAG);
  auto* controller = controllerObject->AddComponent<Demo::ControllerDemoScript>();
  controller->headsetText = headset;
  controller->volumeText = volume;
}

void ControllerDemoScene::Register() { Engine::Scenes::Register(NAME, &ControllerDemoScene::Build); }

}  // namespace Tarnvale::Scenes
