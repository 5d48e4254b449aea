// The controller demo: a scene with a controller on the scene-controller base, its two
// monitors and the notice popups, where the headphones popup opens as the headset is
// plugged in and the volume popup as the volume falls below the threshold. On the desktop,
// which has neither a headset jack nor a volume rocker the app can follow, the keys of
// DeviceKeysScript act them out. Registered as "ControllerDemo".
#pragma once

namespace Tarnvale::Scenes {

class ControllerDemoScene {
 public:
  static constexpr const char* NAME = "ControllerDemo";
  static constexpr const char* TITLE = "CONTROLLER DEMO";
  static constexpr const char* KEYS_HELP =
      "H: HEADPHONES IN OR OUT     V: VOLUME DOWN TO 30 %     U: VOLUME UP TO 100 %";
  static constexpr const char* HEADPHONE_CONTROLLER_NAME = "HeadphoneController";

  static void Build();
  static void Register();
};

}  // namespace Tarnvale::Scenes
