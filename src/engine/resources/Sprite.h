// Sprite: a picture resource as the runtime sees it: its name, the file it comes from
// and its size in pixels (read from the PNG header). The pixels themselves are loaded
// by the desktop backend when it first draws the sprite.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class Sprite {
 public:
  Sprite(std::string name, std::filesystem::path file, int width, int height)
      : name_(std::move(name)), file_(std::move(file)), width_(width), height_(height) {}
  const std::string& Name() const { return name_; }
  const std::filesystem::path& File() const { return file_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  std::string name_;
  std::filesystem::path file_;
  int width_;
  int height_;
};

}  // namespace Engine
