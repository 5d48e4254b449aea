#include "scenes/PopupDemoScene.h"

#include "demo/PopupDemoScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "shell/TextControllerScript.h"
#include "shell/TextKeys.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;

constexpr Color kSky{0.55f, 0.80f, 0.96f};
constexpr Color kHill{0.49f, 0.76f, 0.42f};
constexpr Color kInk{0.05f, 0.23f, 0.40f};

GameObject* Box(GameObject* parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Color color) {
  auto* o = GameObject::Create(name, parent);
  auto* rect = o->AddComponent<Engine::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->sizeDelta = {0, 0};
  auto* image = o->AddComponent<Engine::Image>();
  image->color = color;
  image->raycastTarget = false;
  return o;
}

// A scene to darken: sky, a meadow, the game's title and the introduction's dragon.
void BuildBackdrop(TextControllerScript& texts) {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Engine::RectTransform>();
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<Engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  Box(canvas, "Sky", {0, 0}, {1, 1}, kSky);
  Box(canvas, "Meadow", {0, 0}, {1, 0.3f}, kHill);

  auto* title = GameObject::Create("Title", canvas);
  auto* titleRect = title->AddComponent<Engine::RectTransform>();
  titleRect->anchorMin = {0, 1};
  titleRect->anchorMax = {1, 1};
  titleRect->pivot = {0.5f, 1};
  titleRect->sizeDelta = {0, 150};
  auto* text = title->AddComponent<Engine::Text>();
  text->text = texts.GetTextFromName(TextKeys::TARNVALE);
  text->upperCase = true;
  text->fontSize = 96;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->color = kInk;
  text->raycastTarget = false;

  auto* dragon = GameObject::Create("Dragon", canvas);
  auto* dragonRect = dragon->AddComponent<Engine::RectTransform>();
  dragonRect->anchoredPosition = {-780, -330};
  dragonRect->sizeDelta = {340, 340};
  auto* figure =
      dragon->AddComponent<Engine::Figure>(Engine::Resources::Load<Engine::FigureData>(PopupBuilder::INTRO_FIGURE));
  figure->raycastTarget = false;
  figure->GetState().SetAnimation(0, "loop", true);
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
