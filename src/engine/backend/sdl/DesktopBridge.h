// DesktopBridge: the platform bridge of the desktop, which answers the one thing the app
// asks of it, the headset detector. Where it follows the sound server (FollowSoundServer)
// the detector answers whether the server's default output goes to headphones, and each
// change of that sends the app's headset monitor its plug notice ("1" plugged in, "0"
// out), from the server's thread; the same readings feed the volume service. Without a
// server the detector answers that no headphones are in. Any other class, field or
// method does not exist here, as on a platform without it.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/backend/sdl/DesktopVolume.h"
#include "engine/backend/sdl/SoundServerMonitor.h"
#include "engine/device/PlatformBridge.h"

namespace Engine::Sdl {

class DesktopBridge final : public PlatformBridge {
 public:
  // The scene object and handler the headset monitor takes its plug notices under; with
  // no object name no notice is sent.
  struct NoticeTarget {
    std::string objectName;
    std::string handlerName;
  };

  DesktopBridge() = default;
  // Stops following the server first: no reading arrives once the bridge is gone.
  ~DesktopBridge() override;

  // Connects to the sound server as `clientName` and follows its default output (see
  // above). False when no server is reached, and `error` says why; the bridge then
  // reads no headphones and `volume` stays as it is.
  bool FollowSoundServer(const std::string& clientName, std::shared_ptr<DesktopVolume> volume, NoticeTarget notices,
                         std::string& error);

  ObjectRef FindClass(const std::string& className) override;
  ObjectRef GetStaticObjectField(ObjectRef classRef, const std::string& field) override;
  ObjectRef NewObject(const std::string& className, const std::vector<ObjectRef>& arguments) override;
  bool CallBooleanMethod(ObjectRef object, const std::string& method) override;
  // References name fixed objects and hold nothing.
  void Release(ObjectRef) override {}

 private:
  void OnReading(const OutputReading& reading, DesktopVolume& volume, const NoticeTarget& notices);

  std::atomic<bool> headphones_{false};
  // Last, so that it stops before anything it calls into goes.
  std::unique_ptr<SoundServerMonitor> monitor_;
};

}  // namespace Engine::Sdl
