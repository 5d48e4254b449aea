// ClickableObjectScript: where a press, a release and a click on an object reach the app.
// Each report raises the component's own event, for the component that owns it, then goes
// to the input manager, which tells the whole scene with the object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"

namespace Tarnvale {

class ClickableObjectScript : public Engine::Component,
                              public Engine::PointerDownHandler,
                              public Engine::PointerClickHandler,
                              public Engine::PointerUpHandler {
 public:
  Engine::Event<> Clicked;
  Engine::Event<> PointerDown;
  Engine::Event<> PointerUp;

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;

 protected:
  // An object that nothing of it takes hits could never be pressed: fail on the first frame.
  void Start() override;
};

}  // namespace Tarnvale
