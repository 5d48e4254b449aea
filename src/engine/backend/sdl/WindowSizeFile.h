// WindowSizeFile: the size of the app's window, kept between runs in a small file of the
// app's own in the user's config folder ($XDG_CONFIG_HOME/<folder>/window.json, by
// default ~/.config/<folder>/), apart from what the app keeps of the child's progress.
// The file is the user's to edit or break: anything in it other than a plain size within
// bounds (a damaged or huge file, a folder, a pipe, a link to a device, sizes out of
// range) reads as no size, and the window opens at its default one. Written by an atomic
// replace, so a run that is stopped midway leaves the old size.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine::Sdl {

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

class WindowSizeFile {
 public:
  // The bounds of a size that is taken, in window points: a window smaller than the
  // smallest cannot show the app, and none is larger than the largest.
  static constexpr int kSmallestSide = 200;
  static constexpr int kLargestSide = 16384;
  // More than any size written here ever takes.
  static constexpr std::size_t kLargestFile = 4096;

  explicit WindowSizeFile(std::filesystem::path file) : file_(std::move(file)) {}
  // The file in the config folder called `folderName`; none when that is no folder name
  // or there is no home folder.
  static std::optional<WindowSizeFile> For(const std::string& folderName);

  const std::filesystem::path& Path() const { return file_; }
  // None when the file is missing or holds anything but a size within bounds. Never
  // throws.
  std::optional<WindowSize> Load() const;
  // Makes the folder where it is missing. False, and the old file left as it was, when
  // it cannot be written or the size is out of bounds.
  bool Save(WindowSize size) const;

  static std::optional<WindowSize> Parse(const std::string& text);
  static std::string Format(WindowSize size);

 private:
  std::filesystem::path file_;
};

}  // namespace Engine::Sdl
