// ResourceError: a resource exists but cannot be loaded (unreadable, or not in a form its
// kind accepts). A resource that does not exist is not an error: loads return none.
#pragma once

#include <stdexcept>

namespace Engine {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Engine
