// OverlayCanvasScript: the full-screen panel over all other UI of a scene. It fades from
// black when the scene starts and to black when the scene is left (its fader time is the
// scene change's transition time), and swallows every UI pointer hit while input is
// blocked. One per scene, on the scene's overlay canvas.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {

class OverlayCanvasScript : public AbstractSingletonScript<OverlayCanvasScript> {
 public:
  static constexpr const char* PANEL_NAME = "Overlay Panel";

  // Seconds of each fade; scene data, read when the overlay is created.
  float faderTime = 0.5f;

  Engine::GameObject* TopPanel() const { return topPanel_.Get(); }
  Engine::Image* PanelImage() const { return panelImage_.Get(); }
  float FaderTime() const { return faderTime; }
  // Also becomes the scene change's transition time.
  void SetFaderTime(float seconds);

  // Opaque black at once, then clear over the fader time.
  void FadeToBlack();
  void FadeToClear();
  void BlockRaycasts();
  void AllowRaycasts();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // Sets the colour of the panel and of everything drawn below it at once, then fades
  // their alpha to `alpha` over the fader time.
  void Fade(Engine::Color from, float alpha);

  Engine::Ref<Engine::GameObject> topPanel_;
  Engine::Ref<Engine::Image> panelImage_;
  Engine::Subscription sceneExit_;
};

}  // namespace Tarnvale
