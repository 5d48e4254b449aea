// The main menu's scene controller. The toy must hear the loudspeaker, so the first time
// the menu is shown in a run of the app it checks, 0.4 s after it opens, that no
// headphones are plugged in and then that the volume is at least VOLUME_THRESHOLD,
// opening the matching warning when one fails. Only when both checks have passed, or
// their warnings have been closed (by fixing the cause or by a tap that dismisses them),
// does the dragon roar. Later visits in the same run skip the checks and roar at once;
// from then on the base's guards keep watch as in every scene.
//
// It has no home button: the menu is where the home buttons lead. The activity menu
// leads on to the activities and the level menu.
#pragma once

#include <string>

#include "controllers/AbstractGameController.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "shell/EnumNames.h"

namespace Tarnvale::Splash {

class GameControllerScript : public AbstractGameController<GameControllerScript> {
 public:
  enum class ActivityType { FreeMode = 0, SequenceMode = 1, PuzzleMode = 2 };

  // The delay of the start-up checks after the menu has opened.
  static constexpr float SPLASH_START_DELAY = 0.4f;
  // The wait between choosing an activity and the start of the scene change.
  static constexpr float ACTIVITY_SCENE_CHANGE_DELAY = 0.2f;

  // Tells the dragon to roar; raised once per visit.
  static inline Engine::StaticEvent<> StartRoar;

  // The scene an activity opens in.
  static const char* SceneOf(ActivityType type);

  // The start-up checks of this run have been made (by any visit).
  static bool FirstRunDone();
  bool IsHeadphoneCheckPerformed() const { return isHeadphoneCheckPerformed; }
  bool IsVolumeCheckPerformed() const { return isVolumeCheckPerformed; }
  bool RoarStarted() const { return roarStarted; }

 protected:
  void Start() override;
  // Replaces the base's activation step, so that the menu has no home button.
  void OnEnable() override;
  void OnDisable() override;
  void OnHeadphonesChanged(bool status) override;
  void OnVolumeChanged(float volume) override;

 private:
  Engine::Routine EnableInteraction(float delay);
  void OnHeadphonePopupClosed();
  void OnVolumePopupClose();
  void OnActivitySelected(ActivityType type);
  // Reads the volume: a low one opens the volume warning, a high enough one passes the
  // check and lets the dragon roar.
  void CheckVolume();
  void StartRoaring();

  bool isHeadphoneCheckPerformed = false;
  bool isVolumeCheckPerformed = false;
  bool roarStarted = false;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::Splash

namespace Tarnvale {

// The activities by name, as scripted runs report them.
template <>
struct EnumNames<Splash::GameControllerScript::ActivityType> {
  using T = Splash::GameControllerScript::ActivityType;
  static constexpr std::pair<std::string_view, T> table[] = {
      {"FreeMode", T::FreeMode}, {"SequenceMode", T::SequenceMode}, {"PuzzleMode", T::PuzzleMode}};
};

}  // namespace Tarnvale
