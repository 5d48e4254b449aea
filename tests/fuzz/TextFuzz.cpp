// A text resource of any bytes, read the way the app shows a text: found under the
// language's folder, read by the text controller, upper-cased and laid out in a box. The
// controller hands out the file's text as it is (less a leading byte-order mark), the
// upper-casing keeps every character a character, and the layout loses none but the
// spaces where it breaks lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "engine/ui/Utf8.h"
#include "shell/LocalizationManager.h"
#include "shell/TextControllerScript.h"

namespace {

using Fuzz::Require;
using Tarnvale::LocalizationManager;
using Tarnvale::TextControllerScript;

// Whether `s` is well-formed UTF-8: shortest forms, no surrogates, nothing past U+10FFFF.
bool WellFormed(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = [&](std::size_t at) { return at < s.size() ? static_cast<unsigned char>(s[at]) : 0u; };
    const unsigned c = b(i);
    std::size_t n = 0;
    unsigned lo = 0x80, hi = 0xBF;
    if (c < 0x80) {
      n = 0;
    } else if (c >= 0xC2 && c <= 0xDF) {
      n = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + n >= s.size() && n > 0) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const unsigned cont = b(i + k);
      if (cont < (k == 1 ? lo : 0x80u) || cont > (k == 1 ? hi : 0xBFu)) return false;
    }
    i += n + 1;
  }
  return true;
}

std::string WithoutBreaks(std::string_view s) {
  std::string out(s);
  std::erase_if(out, [](char c) { return c == ' ' || c == '\n'; });
  return out;
}

struct Scene {
  Engine::Headless::Harness harness;
  Fuzz::Scratch scratch{"text"};
  Engine::Text* text = nullptr;

  Scene() {
    Engine::Resources::SetRoots({scratch.Folder()});
    LocalizationManager::SetLanguage(Engine::SystemLanguage::German);
    std::filesystem::create_directories(scratch.Folder() / LocalizationManager::LanguagePrefix() / "text");
    Engine::GameObject::Create("TextController")->AddComponent<TextControllerScript>();
    text = Engine::GameObject::Create("Label")->AddComponent<Engine::Text>();
  }
  std::filesystem::path File() const {
    return scratch.Folder() / LocalizationManager::LanguagePrefix() / "text" / "FZ01.txt";
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scene scene;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(scene.File(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  Engine::Resources::ClearCache();
  TextControllerScript& texts = *TextControllerScript::Instance();
  texts.textContents.clear();

  const std::string read = texts.GetTextFromName("FZ01");
  const std::string_view expected = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
  Require(read == expected, "the controller hands out the file's text");
  Require(texts.GetTextFromName("FZ01") == read, "a text read again is the same");

  const std::string upper = Engine::ToUpper(read);
  Require(Engine::Utf8::Count(upper) == Engine::Utf8::Count(read), "upper-casing keeps the number of characters");
  if (WellFormed(read)) Require(WellFormed(upper), "upper-casing keeps a well-formed text well-formed");

  Engine::Text& label = *scene.text;
  label.text = read;
  for (bool wrap : {true, false}) {
    label.wrap = wrap;
    for (int fontSize : {1, 14, 40}) {
      for (Engine::Rect area : {Engine::Rect{0, 0, 300, 120}, Engine::Rect{0, 0, 0, 0}, Engine::Rect{0, 0, 7, 500}}) {
        const Engine::Text::Layout layout = label.LayoutAt(upper, fontSize, area);
        std::string drawn;
        for (const auto& line : layout.lines) drawn += line.text;
        Require(WithoutBreaks(drawn) == WithoutBreaks(upper), "the layout shows every character");
      }
    }
  }
  return 0;
}
