// ControllerDemoScript: the controller of the controller demo, a scene that shows the
// scene controllers' guard of the sound path at work. It writes what the headset and the
// media volume are like and on which side of the threshold the guard last saw the
// volume, while the notice popups open and close as they change. It opens as the
// activities do: input off on the first frame, back on after INITIAL_START_DELAY.
#pragma once

#include "controllers/AbstractGameController.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Demo {

class ControllerDemoScript : public AbstractGameController<ControllerDemoScript> {
 public:
  Engine::Ref<Engine::Text> headsetText;
  Engine::Ref<Engine::Text> volumeText;

  // Input is on: the opening has finished.
  bool IsReady() const { return ready_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Routine Opening();

  bool ready_ = false;
};

}  // namespace Tarnvale::Demo
