// The transfer notice, shown while a program is sent to the toy. It keeps no open
// state: every open starts a fresh show (stopping the one pending) and every close
// closes and announces it. With `addTrigger` a tap on the dark background dismisses it;
// during a transfer the background does nothing.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/AbstractPopupPanelScript.h"

namespace Tarnvale {

class VolumePopupScript;

class SequencePopupPanelScript : public AbstractPopupPanelScript<SequencePopupPanelScript> {
 public:
  static inline Engine::StaticEvent<> SequencePopupOpen;
  static inline Engine::StaticEvent<> SequencePopupClose;

  Engine::Ref<VolumePopupScript> sequencePopup;

  void OpenSequencePopup(const std::string& titleCode, const std::string& messageCode, bool addTrigger);
  void CloseSequencePopup();

 private:
  void Dismiss();

  Engine::RoutineHandle sequenceCoroutine;
};

}  // namespace Tarnvale
