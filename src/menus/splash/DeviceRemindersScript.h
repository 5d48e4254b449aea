// The main menu's reminders, for a platform that cannot read what the start-up checks
// look at (a web page reads neither the headphones nor the volume). The first visit of
// the menu in a run shows, SPLASH_START_DELAY after it opens, the notices of the checks
// it cannot make, as reminders with their pictures: the headphones notice (unplug them),
// then the volume notice (turn it up), each dismissed by a tap. The controller's own
// checks pass on such a platform (the readings it cannot make read as fine), and the
// dragon's roar waits until the last reminder has closed (Pending, RemindersClosed).
// Where both can be read, it does nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Tarnvale::Splash {

class DeviceRemindersScript : public Engine::Component {
 public:
  // Raised when the last reminder of the run has closed.
  static inline Engine::StaticEvent<> RemindersClosed;

  // The wait between the menu opening and the first reminder, in seconds.
  float delay = 0.4f;

  // The platform cannot read one of the two: the first visit reminds of it.
  static bool Due();
  // Reminders of this run are about to open or open.
  static bool Pending();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  Engine::Routine OpenAfterDelay();
  // Opens the next reminder due, or ends the reminders when none is left.
  void OpenNext();

  enum class Step { Headphones, Volume, Done };
  Step next_ = Step::Headphones;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::Splash
