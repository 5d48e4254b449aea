// What an activity's scene needs besides its own contents, as one shared builder: the
// services of the popups (fading controllers, texts, the button click), the progress
// store, the monitors of the headphones and the volume, the music with the activity's
// tune, the sound effects, the signal player that drives the toy, and the back button.
// In an activity (and in the level menu) the back key does what the home button does,
// so that leaving by either stops the toy the same way; on the main menu, the screen
// behind every other, it quits the app.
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

  enum class BackKey { Home, Quit };

  // `music`: the tune the scene starts, by its name in the music folder ("playTheme").
  // Returns the text controller, for the labels the scene builds next.
  static TextControllerScript& Build(const std::string& music, BackKey back = BackKey::Home);
};

}  // namespace Tarnvale::Scenes
