// The tutorial popup of the puzzle scene, in two forms: the intro popup, which its
// button closes, and the two-page popup, whose button first turns to a second page (the
// mission on the guided level, the shield on the others) and closes it on the second
// press. Either opens at once, for the start of a level, or animated, later. At most
// one is open; further requests are ignored. Every closing is told with
// TutorialPopupClose.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/AbstractPopupPanelScript.h"

namespace Tarnvale::PuzzleMode {

class TutorialPopupScript;

class TutorialPopupPanelScript : public AbstractPopupPanelScript<TutorialPopupPanelScript> {
 public:
  // Raised when the intro popup opens with its animation.
  static inline Engine::StaticEvent<> TutorialPopupOpen;
  static inline Engine::StaticEvent<> TutorialPopupClose;

  Engine::Ref<TutorialPopupScript> tutorialPopup;

  bool IsOpen() const { return isOpen; }
  // Presses of the button since a two-page popup opened.
  int NumberOfConfirmations() const { return numberOfConfirmations; }

  // Text keys; an empty key shows no text.
  void OpenIntroPopup(const std::string& titleCode, const std::string& subtitleCode, const std::string& messageCode,
                      bool darkenBackgroundImmediately, int starsNumber);
  void OpenIntroPopupImmediately(const std::string& titleCode, const std::string& subtitleCode,
                                 const std::string& messageCode, int starsNumber);
  void OpenTutorialFirstPopup(const std::string& titleCode, const std::string& subtitleCode,
                              const std::string& messageCode, bool darkenBackgroundImmediately, int starsNumber);
  void OpenTutorialFirstPopupImmediately(const std::string& titleCode, const std::string& subtitleCode,
                                         const std::string& messageCode, int starsNumber);
  // Closes the popup in either form.
  void CloseIntroPopup();

 private:
  enum class Form { Intro, TwoPages };
  enum class Opening { Immediately, Animated, AnimatedOverDarkness };

  void Open(Form form, Opening opening, const std::string& titleCode, const std::string& subtitleCode,
            const std::string& messageCode, int starsNumber);
  void OnIntroConfirm();
  void OnTwoPagesConfirm();

  bool isOpen = false;
  int numberOfConfirmations = 0;
  Engine::RoutineHandle tutorialCoroutine;
};

}  // namespace Tarnvale::PuzzleMode
