#include "engine/resources/PngHeader.h"

#include <cstdint>
#include <string>

#include "engine/resources/ResourceError.h"

namespace Engine {
namespace {
constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);

std::uint32_t BigEndian32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}
}  // namespace

PngHeader PngHeader::Read(std::string_view bytes, std::string_view label) {
  // Signature, then the IHDR chunk: length, type, width, height.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
    throw ResourceError("PNG <" + std::string(label) + ">: not a PNG file");
  std::uint32_t width = BigEndian32(bytes, 16);
  std::uint32_t height = BigEndian32(bytes, 20);
  // The format limits both to 2^31 - 1; zero is not a picture.
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
    throw ResourceError("PNG <" + std::string(label) + ">: invalid size");
  return PngHeader{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace Engine
