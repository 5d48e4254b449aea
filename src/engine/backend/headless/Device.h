// Device: the scripting side of the headless device, for tests. It sets what the app
// reads of the device (screen size, language, media volume and mute, whether wired
// headphones are plugged in, a failing headset detector) and sends what the platform
// would send (volume reports, plug notices to a named scene object), on the frame loop
// or, through OnOtherThread, from a thread of its own as a device does.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/backend/headless/ScriptedBridge.h"
#include "engine/backend/headless/ScriptedLocale.h"
#include "engine/backend/headless/ScriptedVolume.h"
#include "engine/device/SystemLanguage.h"
#include "engine/device/SystemVolume.h"

namespace Engine::Headless {

class Device {
 public:
  static void SetScreenSize(int width, int height);

  // The locale becomes the language's code ("it").
  static void SetLanguage(SystemLanguage language);
  static void SetLocale(const std::string& locale);

  // Each call is one report of the volume service to its listeners.
  static void SetVolume(float level, AudioStream stream = AudioStream::Music);
  static void SetMuted(bool muted, AudioStream stream = AudioStream::Music);

  // A platform that cannot read the volume, or cannot tell whether headphones are in
  // (a web page), for false; both can be read until said otherwise.
  static void SetReadings(bool volume, bool headset);

  // What the headset detector answers from now on (no notice is sent).
  static void SetHeadsetPlugged(bool plugged);
  // The detector fails with this message until called with none.
  static void FailDetector(std::optional<std::string> message);
  static int DetectCalls();
  static int LiveBridgeReferences();

  // Where plug notices go: a scene object's name and the handler's name.
  static void SetPlugNoticeTarget(std::string objectName, std::string handlerName);
  // Sends a raw notice to the target; false when nobody took it.
  static bool SendPlugNotice(const std::string& argument);
  // Plugs or unplugs the headphones: the detector's answer changes and the notice
  // ("1" or "0") is sent.
  static bool PlugHeadset();
  static bool UnplugHeadset();

  // Runs `action` on a new thread and waits for it; an exception it raises is raised
  // here.
  static void OnOtherThread(const std::function<void()>& action);

  static ScriptedLocale& Locale();
  static ScriptedVolume& Volume();
  static ScriptedBridge& Bridge();
};

}  // namespace Engine::Headless
