// Font: a font resource: its name and the font file, which the text renderer opens.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class Font {
 public:
  Font(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}
  const std::string& Name() const { return name_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::string name_;
  std::filesystem::path file_;
};

}  // namespace Engine
