// The notice that a program could not be sent: a signal the toy needed was missing, so
// the transfer was abandoned and the toy told to stop. It tells the child to try again;
// a tap on the dark background dismisses it with a click. At most once at a time.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/AbstractPopupPanelScript.h"

namespace Tarnvale {
class VolumePopupScript;
}

namespace Tarnvale::SequenceMode {

class TransferFailedPopupPanelScript : public AbstractPopupPanelScript<TransferFailedPopupPanelScript> {
 public:
  static inline Engine::StaticEvent<> TransferFailedPopupOpen;
  static inline Engine::StaticEvent<> TransferFailedPopupClose;

  // Set in the scene: a notice box like the transfer notice's.
  Engine::Ref<VolumePopupScript> transferFailedPopup;

  bool IsOpen() const { return isOpen; }

  void OpenTransferFailedPopup(const std::string& titleCode, const std::string& messageCode);
  void CloseTransferFailedPopup();

 private:
  void Dismiss();

  bool isOpen = false;
  Engine::RoutineHandle transferFailedCoroutine;
};

}  // namespace Tarnvale::SequenceMode
