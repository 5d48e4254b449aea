#include "scenes/ControllerDemoScene.h"

#include <string>

#include "demo/ControllerDemoScript.h"
#include "demo/DeviceKeysScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HeadphoneControllerScript.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vec2;

constexpr Color kSky{0.55f, 0.80f, 0.96f};
constexpr Color kInk{0.05f, 0.23f, 0.40f};
constexpr Color kOrange{0.98f, 0.58f, 0.16f};
constexpr Color kWhite{1, 1, 1};
constexpr float kHomeButtonSize = 160;
constexpr float kMargin = 40;

// A rectangle anchored at a point of its parent (anchors and pivot both there).
RectTransform* Place(GameObject* o, Vec2 anchor, Vec2 position, Vec2 size) {
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return rt;
}

Engine::Text* AddLabel(GameObject* parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                       int fontSize) {
  auto* o = GameObject::Create(name, parent);
  Place(o, {0.5f, 0.5f}, position, size);
  auto* label = o->AddComponent<Engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = kInk;
  label->alignment = Engine::TextAnchor::MiddleCenter;
  label->raycastTarget = false;
  return label;
}

void BuildHomeButton(GameObject* canvas) {
  auto* button = GameObject::Create(SceneObjectName::HOME_BUTTON, canvas);
  Place(button, {0, 1}, {kMargin, -kMargin}, {kHomeButtonSize, kHomeButtonSize});
  button->AddComponent<Engine::Image>()->color = kOrange;
  button->AddComponent<ClickableObjectScript>();
  auto* label = GameObject::Create("Label", button);
  label->AddComponent<RectTransform>()->StretchOverParent();
  auto* text = label->AddComponent<Engine::Text>();
  text->text = "HOME";
  text->fontSize = 44;
  text->color = kWhite;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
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

  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<Engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  auto* background = GameObject::Create("Background", canvas);
  background->AddComponent<RectTransform>()->StretchOverParent();
  auto* sky = background->AddComponent<Engine::Image>();
  sky->color = kSky;
  sky->raycastTarget = false;
  AddLabel(canvas, "Title", TITLE, {0, 330}, {1400, 140}, 96);
  Engine::Text* headset = AddLabel(canvas, "Headset", "", {0, 80}, {1600, 90}, 60);
  Engine::Text* volume = AddLabel(canvas, "Volume", "", {0, -40}, {1600, 90}, 60);
  AddLabel(canvas, "Keys", KEYS_HELP, {0, -380}, {1800, 70}, 40);
  BuildHomeButton(canvas);

  PopupBuilder::BuildNoticePopups();

  auto* controllerObject = GameObject::Create("GameController");
  controllerObject->SetTag(SceneManager::GAME_CONTROLLER_TAG);
  auto* controller = controllerObject->AddComponent<Demo::ControllerDemoScript>();
  controller->headsetText = headset;
  controller->volumeText = volume;
}

void ControllerDemoScene::Register() { Engine::Scenes::Register(NAME, &ControllerDemoScene::Build); }

}  // namespace Tarnvale::Scenes
