// What an activity's scene needs besides its own contents, as one shared builder: the
// services of the popups (fading controllers, texts, the button click), the progress
// store, the monitors of the headphones and the volume, the music with the activity's
// tune, the sound effects, the signal player that drives the toy, and the back button,
// which quits the app (as the activities have no screen behind them but the main menu,
// which the home button leads to).
#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Tarnvale {
class TextControllerScript;
}

namespace Tarnvale::Scenes {

class ActivityServices {
 public:
  static constexpr const char* SERVICES_NAME = "Activity Services";
  static constexpr const char* HEADPHONE_CONTROLLER_NAME = "HeadphoneController";
  static constexpr const char* MUSIC_FOLDER = "music";

  // `music`: the tune the scene starts, by its name in the music folder ("playTheme").
  // Returns the text controller, for the labels the scene builds next.
  static TextControllerScript& Build(const std::string& music);
};

}  // namespace Tarnvale::Scenes
