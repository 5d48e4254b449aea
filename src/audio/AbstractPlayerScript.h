// The map-based player base: the single-output player whose clips are all known up
// front. The concrete player fills `clipDict` when it is created; a clip is then only
// ever looked up there, and a name that is not in the map is a configuration fault.
#pragma once

#include <stdexcept>
#include <string>

#include "signalling/NoDictPlayerScript.h"

namespace Tarnvale {

template <class T>
class AbstractPlayerScript : public NoDictPlayerScript<T> {
 public:
  using typename NoDictPlayerScript<T>::ClipPtr;

 private:
  // Nothing is loaded on demand, so the lookup is the map's alone and no concrete
  // player gets to change it.
  ClipPtr getClip(const std::string& clipName) final {
    auto it = this->clipDict.find(clipName);
    if (it == this->clipDict.end()) throw std::runtime_error("Audio clip <" + clipName + "> not found.");
    return it->second;
  }
};

}  // namespace Tarnvale
