// Drives the popup demo: it opens the activity introduction when the scene starts and,
// each time the child closes a popup, opens the next one a moment later: the
// headphones warning, the volume warning, the transfer notice (which the child may
// dismiss here), then the introduction again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Tarnvale::Demo {

class PopupDemoScript : public Engine::Component {
 public:
  // Seconds between one popup's close and the next one's opening.
  float nextPopupDelay = 0.5f;

  enum class Step { Intro, Headphones, Volume, Transfer };

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Open(Step step);
  void OpenAfterDelay(Step step);
  Engine::Routine OpenLater(Step step);

  Engine::Subscriptions subscriptions;
  Engine::RoutineHandle nextPopup;
};

}  // namespace Tarnvale::Demo
