// The introduction of an activity, shown on the child's first visit (at once, with no
// opening animation and no opening event) and again on request (animated). At most
// once at a time; its confirm button and a tap on the dark background both close it
// with a click.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/AbstractPopupPanelScript.h"

namespace Tarnvale {

class IntroPopupScript;

class IntroPopupPanelScript : public AbstractPopupPanelScript<IntroPopupPanelScript> {
 public:
  static inline Engine::StaticEvent<> IntroPopupOpen;
  static inline Engine::StaticEvent<> IntroPopupClose;

  Engine::Ref<IntroPopupScript> introPopup;

  bool IsOpen() const { return isOpen; }

  void OpenIntroPopup(const std::string& titleCode, const std::string& subtitleCode, const std::string& messageCode);
  void OpenIntroPopupImmediately(const std::string& titleCode, const std::string& subtitleCode,
                                 const std::string& messageCode);
  void CloseIntroPopup();

 private:
  // The common steps of both openings; false when the popup is open already.
  bool BeginOpen(const std::string& titleCode, const std::string& subtitleCode, const std::string& messageCode,
                 bool raiseEvent);
  void Dismiss();

  bool isOpen = false;
  Engine::RoutineHandle introCoroutine;
};

}  // namespace Tarnvale
