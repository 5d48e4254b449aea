/*
 * Builds a transparent panel on creation and drives it through two fades. Start fades it from
 * black, and the scene-exit event blocks input and fades it to black. Both use one routine that
 * works on the panel and all graphics below it. On a duplicate the panel and image references stay
 * empty, so fades and raycast switches do nothing.
 */
#include "shell/OverlayCanvasScript.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/SceneManager.h"

namespace Tarnvale {

void OverlayCanvasScript::Awake() {
  AbstractSingletonScript::Awake();
  if (IsDuplicate()) return;
  auto* panel = Engine::GameObject::Create(PANEL_NAME, &gameObject());
  auto* rect = panel->AddComponent<Engine::RectTransform>();
  rect->StretchOverParent();
  rect->pivot = {0.5f, 0.5f};
  panel->transform.localScale = {1, 1, 1};
  panel->transform.localPosition = {};
  auto* image = panel->AddComponent<Engine::Image>();
  image->color = Engine::Color::Clear();
  // The panel covers the whole canvas, so it must let pointer hits through until input is blocked.
  image->raycastTarget = false;
  panel->SetAsLastSibling();
  topPanel_ = panel;
  panelImage_ = image;
  SceneManager::SetTransitionTime(faderTime);
}

void OverlayCanvasScript::OnEnable() {
  sceneExit_ = SceneManager::SceneExit.Subscribe([this] { FadeToBlack(); });
}

void OverlayCanvasScript::OnDisable() { sceneExit_.Unsubscribe(); }

void OverlayCanvasScript::Start() { FadeToClear(); }

void OverlayCanvasScript::SetFaderTime(float seconds) {
  faderTime = seconds;
  SceneManager::SetTransitionTime(seconds);
}

void OverlayCanvasScript::FadeToClear() { Fade(Engine::Color::Black(), 0); }

void OverlayCanvasScript::FadeToBlack() {
  // Blocks input before the fade begins, so the UI below takes no hits while the scene is being
  // left.
  BlockRaycasts();
  Fade(Engine::Color::Black().WithAlpha(0), 1);
}

void OverlayCanvasScript::BlockRaycasts() {
  if (panelImage_) panelImage_->raycastTarget = true;
}

void OverlayCanvasScript::AllowRaycasts() {
  if (panelImage_) panelImage_->raycastTarget = false;
}

void OverlayCanvasScript::Fade(Engine::Color from, float alpha) {
  Engine::GameObject* panel = topPanel_.Get();
  if (!panel) return;
  // A fade replaces the one that may still run (a scene left while it was opening).
  Engine::Tweens::Cancel(panel);
  // Every tween is tied to the panel, even for a child's graphic, so the single Cancel above stops
  // them all.
  for (Engine::Graphic* graphic : panel->GetComponentsInChildren<Engine::Graphic>(true)) {
    graphic->color = from;
    // A checked reference, not the raw pointer: a graphic destroyed during the fade is then
    // skipped.
    Engine::Ref<Engine::Graphic> target = graphic;
    Engine::Tweens::Value(panel, from.a, alpha, faderTime, [target](float a) {
      if (target) target->color = target->color.WithAlpha(a);
    }).SetEase(Engine::Ease::OutCubic);
  }
}

}  // namespace Tarnvale
