/*
 * Reads and writes one small JSON object with a width and a height. Load and Save apply the same
 * bounds, so a size that Save accepts is one that Load can take back. File errors come back as an
 * empty optional or false.
 */
#include "engine/backend/sdl/WindowSizeFile.h"

#include <nlohmann/json.hpp>

#include "engine/storage/StoreFileSystem.h"
#include "engine/storage/StorePaths.h"

namespace Engine::Sdl {
namespace {

constexpr const char* kFileName = "window.json";

bool InBounds(int side) { return side >= WindowSizeFile::kSmallestSide && side <= WindowSizeFile::kLargestSide; }

std::optional<int> Side(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  // Compared as long long before narrowing: 4294967596 cast straight to a 32-bit int would become
  // 300 and pass as a good side.
  const auto value = it->get<long long>();
  if (value < WindowSizeFile::kSmallestSide || value > WindowSizeFile::kLargestSide) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::optional<WindowSizeFile> WindowSizeFile::For(const std::string& folderName) {
  try {
    return WindowSizeFile(StorePaths::ConfigFolder(folderName) / kFileName);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<WindowSize> WindowSizeFile::Parse(const std::string& text) {
  // With exceptions off, bad JSON gives a discarded value, which is not an object and so fails the
  // next test.
  const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;
  const auto width = Side(document, "width");
  const auto height = Side(document, "height");
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}

std::string WindowSizeFile::Format(WindowSize size) {
  return nlohmann::json{{"width", size.width}, {"height", size.height}}.dump() + "\n";
}

std::optional<WindowSize> WindowSizeFile::Load() const {
  try {
    // Reads a regular file only, never waits on what is there, and stops at the limit.
    const auto text = StoreFileSystem::Posix()->Read(file_, kLargestFile);
    if (!text) return std::nullopt;
    return Parse(*text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool WindowSizeFile::Save(WindowSize size) const {
  if (!InBounds(size.width) || !InBounds(size.height)) return false;
  const auto files = StoreFileSystem::Posix();
  // Declared outside the try so the handler can discard it; still empty when the failure came
  // before it was written.
  std::optional<std::filesystem::path> temporary;
  try {
    files->CreateFolders(file_.parent_path());
    temporary = files->WriteTemporary(file_, Format(size));
    // The contents go to disk before the rename gives them the real name; the other order could
    // leave a cut file there after a crash.
    files->Flush(*temporary);
    files->Sync(*temporary);
    files->Rename(*temporary, file_);
    return true;
  } catch (const std::exception&) {
    if (temporary) files->Discard(*temporary);
    return false;
  }
}

}  // namespace Engine::Sdl
