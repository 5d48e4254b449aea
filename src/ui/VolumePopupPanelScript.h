// The volume warning: asks the child to turn the volume up so that the toy can hear the
// loudspeaker. Opened over everything else, at most once at a time; a tap on the dark
// background dismisses it with a click.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/AbstractPopupPanelScript.h"

namespace Tarnvale {

class VolumePopupScript;

class VolumePopupPanelScript : public AbstractPopupPanelScript<VolumePopupPanelScript> {
 public:
  static inline Engine::StaticEvent<> VolumePopupOpen;
  static inline Engine::StaticEvent<> VolumePopupClose;

  Engine::Ref<VolumePopupScript> volumePopup;

  bool IsOpen() const { return isOpen; }

  void OpenVolumePopup(const std::string& titleCode, const std::string& messageCode);
  void CloseVolumePopup();

 private:
  void Dismiss();

  bool isOpen = false;
  Engine::RoutineHandle volumeCoroutine;
};

}  // namespace Tarnvale
