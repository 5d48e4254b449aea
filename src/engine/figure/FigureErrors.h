// The errors of the figure module: a figure file that cannot be loaded, and a name
// (animation, slot, attachment) that a figure does not have. Both carry a message
// that names the file or the missing item.
#pragma once

#include <stdexcept>

namespace Engine {

class FigureDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FigureNameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Engine
