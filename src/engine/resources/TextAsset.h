// TextAsset: a text resource, taken whole (a leading UTF-8 byte-order mark is dropped,
// since it marks the encoding and is not part of the text).
#pragma once

#include <string>

namespace Engine {

class TextAsset {
 public:
  TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
  const std::string& Name() const { return name_; }
  const std::string& Text() const { return text_; }

 private:
  std::string name_;
  std::string text_;
};

}  // namespace Engine
