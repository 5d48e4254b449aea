// PngHeader: the picture size from the first chunk of a PNG file, without decoding it.
#pragma once

#include <string_view>

namespace Engine {

struct PngHeader {
  int width = 0;
  int height = 0;

  // Throws ResourceError when the bytes do not begin like a PNG file.
  static PngHeader Read(std::string_view bytes, std::string_view label);
};

}  // namespace Engine
