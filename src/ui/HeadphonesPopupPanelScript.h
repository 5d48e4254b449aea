// The headphones warning: asks the child to unplug the headphones so that the toy can
// hear the loudspeaker. Opened over everything else (even over the volume warning), at
// most once at a time; with `addTrigger` a tap on the dark background dismisses it.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/AbstractPopupPanelScript.h"

namespace Tarnvale {

class VolumePopupScript;

class HeadphonesPopupPanelScript : public AbstractPopupPanelScript<HeadphonesPopupPanelScript> {
 public:
  static inline Engine::StaticEvent<> HeadphonesPopupOpen;
  static inline Engine::StaticEvent<> HeadphonesPopupClose;

  Engine::Ref<VolumePopupScript> headphonesPopup;

  bool IsOpen() const { return isOpen; }

  void OpenHeadphonesPopup(const std::string& titleCode, const std::string& messageCode, bool addTrigger);
  void CloseHeaphonesPopup();

 private:
  void Dismiss();

  bool isOpen = false;
  Engine::RoutineHandle headphonesCoroutine;
};

}  // namespace Tarnvale
