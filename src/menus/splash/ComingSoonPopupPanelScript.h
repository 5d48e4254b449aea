// The coming-soon notice of the main menu, for an activity that is not there yet. At most
// one at a time; its texts are set from the keys at every opening, and a tap on its
// dark background (or either answer of the box) closes it with a click.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/AbstractPopupPanelScript.h"

namespace Tarnvale::Splash {

class ComingSoonPopupScript;

class ComingSoonPopupPanelScript : public AbstractPopupPanelScript<ComingSoonPopupPanelScript> {
 public:
  static inline Engine::StaticEvent<> ComingSoonPopupOpen;
  static inline Engine::StaticEvent<> ComingSoonPopupClose;

  // Set in the scene.
  Engine::Ref<ComingSoonPopupScript> comingSoonPopup;

  bool IsOpen() const { return isOpen; }

  // An empty message key leaves the message empty.
  void OpenPopup(const std::string& titleCode, const std::string& subtitleCode, const std::string& messageCode);
  // At once, without the opening event.
  void OpenPopupImmediately(const std::string& titleCode, const std::string& subtitleCode,
                            const std::string& messageCode);
  void ClosePopup();

 private:
  // The common steps of both openings; false when the popup is open already.
  bool BeginOpen(const std::string& titleCode, const std::string& subtitleCode, const std::string& messageCode,
                 bool raiseEvent);
  void Dismiss();

  bool isOpen = false;
  Engine::RoutineHandle comingSoonCoroutine;
};

}  // namespace Tarnvale::Splash
