// Toggle: an on/off control switched by a click. Its graphic (the check mark) is shown
// while on and hidden while off; a change of state raises onValueChanged with the new
// state. A toggle that is not interactable, or lies in a non-interactable canvas group,
// ignores clicks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Toggle : public Component, public PointerClickHandler {
 public:
  Ref<Graphic> graphic;
  bool interactable = true;
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  bool IsInteractable() const;

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override { ShowState(); }

 private:
  void ShowState();
  bool isOn_ = true;
};

}  // namespace Engine
