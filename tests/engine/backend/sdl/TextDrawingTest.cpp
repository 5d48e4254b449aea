// Texts on the desktop: the young readers' font is found, every letter of the app's
// nine languages has a face that draws it, the real measurer is what the UI lays out
// with, and drawn texts keep to their rectangle's alignment.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DesktopTestSupport.h"
#include "engine/backend/sdl/FontFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Utf8.h"

namespace {

using DesktopTest::PixelAt;
using Engine::TextAnchor;
using Engine::Sdl::FontFinder;

Engine::Text* gText = nullptr;

void BuildTextScene() {
  auto* canvas = Engine::GameObject::Create("Canvas");
  canvas->AddComponent<Engine::RectTransform>();
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<Engine::CanvasScaler>();
  auto* o = Engine::GameObject::Create("Text", canvas);
  auto* rt = o->AddComponent<Engine::RectTransform>();
  // The box from (400, 200) to (1400, 800) on the canvas.
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0, 0};
  rt->anchoredPosition = {400, 200};
  rt->sizeDelta = {1000, 600};
  gText = o->AddComponent<Engine::Text>();
  gText->fontSize = 60;
  gText->color = Engine::Color::White();
}

class TextDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Scenes::Register("TextTestScene", BuildTextScene);
    app_ = std::make_unique<Engine::Sdl::DesktopApp>(DesktopTest::OffscreenOptions(960, 540));
    app_->Start("TextTestScene");
  }
  void TearDown() override {
    app_.reset();
    gText = nullptr;
  }
  std::unique_ptr<Engine::Sdl::DesktopApp> app_;
};

TEST_F(TextDrawingTest, TheReadingFontComesFirstWithItsFallbackBehind) {
  const auto faces = FontFinder::DefaultFaces();
  ASSERT_EQ(faces.size(), 2u) << "Andika and DejaVu Sans are installed by the set-up script";
  EXPECT_NE(faces[0].filename().string().find("Andika"), std::string::npos) << faces[0];
  EXPECT_NE(faces[1].filename().string().find("DejaVuSans"), std::string::npos) << faces[1];
  EXPECT_FALSE(FontFinder::Find("No Such Font Family"));
}

// Every character of `text` is provided by the face the library picks for it.
void ExpectDrawable(Engine::Sdl::FontLibrary& fonts, const std::string& text, const std::string& where) {
  const auto& face = fonts.FaceFor("", text);
  TTF_Font* font = fonts.Open(face, 24, Engine::Sdl::FontLibrary::Use::Drawing);
  ASSERT_NE(font, nullptr);
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = Engine::Utf8::Next(text, pos);
    if (cp < 0x20) continue;
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)))
        << "U+" << std::hex << static_cast<unsigned>(cp) << " of " << where << " in " << face;
  }
}

TEST_F(TextDrawingTest, EveryLetterOfTheNineLanguagesHasAFaceThatDrawsIt) {
  const char* samples[] = {
      "The quick brown fox jumps over the lazy dog",  // en
      "àèéìíîòóùú ÀÈÉÌÒÙ perché città",               // it
      "ÄÖÜäöüß Größe",                                // de
      "àâæçéèêëîïôœùûüÿ ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ « »",        // fr
      "áéíóúüñ ÁÉÍÓÚÜÑ ¿¡",                           // es
      "ãõâêôáéíóúçà ÃÕÂÊÔÁÉÍÓÚÇÀ",                    // pt
      "ĳ Ĳ éëïöü",                                    // nl
      "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ",                          // pl
      "çğıöşüâîû ÇĞİÖŞÜÂÎÛ",                          // tk (Turkish)
  };
  for (const char* sample : samples) ExpectDrawable(app_->Fonts(), sample, sample);
  // And every text the app ships, in every language.
  const auto root = std::filesystem::path(TARNVALE_SOURCE_ASSETS);
  int files = 0;
  for (const char* language : {"en", "it", "de", "fr", "es", "pt", "nl", "pl", "tk"}) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root / language / "text", ec)) {
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      ExpectDrawable(app_->Fonts(), text.str(), entry.path().string());
      ++files;
    }
  }
  EXPECT_GT(files, 0) << "no texts under " << root;
}

TEST_F(TextDrawingTest, TheUiLaysOutWithTheRealFontsWidths) {
  const Engine::TextMeasurer& m = Engine::TextMeasurer::Current();
  // The default measurer gives every character the same width; a real font does not.
  EXPECT_LT(m.Width("", "iiii", 40), m.Width("", "WWWW", 40) / 2);
  // Widths grow with the size (measured unhinted, so in proportion).
  EXPECT_NEAR(m.Width("", "Tarnvale", 80), 2 * m.Width("", "Tarnvale", 40), 0.01f * m.Width("", "Tarnvale", 80));
  EXPECT_GT(m.LineHeight("", 40), 40.0f);
}

// The box of the bright pixels inside the text's rectangle, in canvas units.
struct Ink {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  int pixels = 0;
};
Ink InkOf(SDL_Surface* s) {
  Ink ink;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const auto c = PixelAt(s, x, y);
      if (c.r < 128) continue;
      ++ink.pixels;
      const float cx = static_cast<float>(x) * 2, cy = static_cast<float>(540 - y) * 2;
      ink.left = std::min(ink.left, cx);
      ink.right = std::max(ink.right, cx);
      ink.bottom = std::min(ink.bottom, cy);
      ink.top = std::max(ink.top, cy);
    }
  return ink;
}

TEST_F(TextDrawingTest, DrawnLinesWrapInsideTheRectangleAndKeepItsAlignment) {
  gText->text = "Every child can fly the dragon over the mountains";
  struct Case {
    TextAnchor alignment;
    bool left, right, top, bottom;  // which edges of the box the ink comes close to
  };
  for (const Case c :
       {Case{TextAnchor::UpperLeft, true, false, true, false}, Case{TextAnchor::LowerRight, false, true, false, true},
        Case{TextAnchor::MiddleCenter, false, false, false, false}}) {
    gText->alignment = c.alignment;
    auto frame = app_->CaptureFrame();
    const Ink ink = InkOf(frame.get());
    ASSERT_GT(ink.pixels, 1000) << static_cast<int>(c.alignment);
    // Inside the box from (400, 200) to (1400, 800).
    EXPECT_GE(ink.left, 400);
    EXPECT_LE(ink.right, 1400);
    EXPECT_GE(ink.bottom, 200);
    EXPECT_LE(ink.top, 800);
    EXPECT_GT(ink.top - ink.bottom, 2 * 60) << "wrapped onto several lines";
    if (c.alignment == TextAnchor::MiddleCenter) {
      // The widest line may all but fill the box; the ink sits in its middle.
      EXPECT_NEAR((ink.left + ink.right) / 2, 900, 30);
      EXPECT_NEAR((ink.bottom + ink.top) / 2, 500, 30);
      continue;
    }
    constexpr float kNear = 40;  // a glyph's side bearing and the font's ascent and descent
    EXPECT_EQ(ink.left - 400 < kNear, c.left) << ink.left;
    EXPECT_EQ(1400 - ink.right < kNear, c.right) << ink.right;
    EXPECT_EQ(800 - ink.top < kNear, c.top) << ink.top;
    EXPECT_EQ(ink.bottom - 200 < kNear, c.bottom) << ink.bottom;
  }
}

}  // namespace
