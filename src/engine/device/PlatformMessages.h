// PlatformMessages: messages that the platform sends to a scene object by its name,
// naming a handler and carrying one string (the headset's plug notices, "1" for
// plugged in). A component that takes such messages listens under its object's name
// while it is enabled and stops in OnDisable.
//
// Messages are delivered at once on the sender's thread, which on a device is often one
// of the platform's own: a handler should only record what it was told and leave the
// reaction to the frame loop. A handler runs with the registry locked, so once a
// listener is removed its handler is not running and is never called again.
#pragma once

#include <functional>
#include <string>

#include "engine/device/ListenerList.h"

namespace Engine {

class PlatformMessages {
 public:
  using Handler = std::function<void(const std::string& argument)>;

  static ListenerHandle Listen(const std::string& objectName, const std::string& handlerName, Handler handler);
  // Any thread. Calls every handler listening under that object and handler name, in the
  // order they began to listen; false when there was none.
  static bool Send(const std::string& objectName, const std::string& handlerName, const std::string& argument);
};

}  // namespace Engine
