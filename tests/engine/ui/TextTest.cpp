#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "engine/ui/TextMeasurer.h"
#include "support/UiTree.h"

namespace {

using Engine::GameObject;
using Engine::Text;
using Engine::TextAnchor;
using testing::ElementsAre;

std::vector<std::string> LinesOf(const Text::Layout& layout) {
  std::vector<std::string> lines;
  for (const auto& line : layout.lines) lines.push_back(line.text);
  return lines;
}

class TextTest : public testing::Test {
 protected:
  // A text box of the given size; at font size 20 the default measurer makes every
  // character 11 wide and every line 24 tall.
  Text* MakeText(Engine::Vec2 size, const std::string& s) {
    GameObject* box = TestSupport::MakeBox("Label", canvas, {500, 500}, size, false);
    auto* text = box->AddComponent<Text>();
    text->text = s;
    text->fontSize = 20;
    return text;
  }

  Engine::Headless::Harness harness;
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
};

TEST_F(TextTest, WrapsAtWordsAndPlacesLinesByAlignment) {
  Text* text = MakeText({110, 100}, "hello world again");  // ten characters per line
  text->alignment = TextAnchor::MiddleCenter;
  Text::Layout layout = text->ComputeLayout();
  EXPECT_THAT(LinesOf(layout), ElementsAre("hello", "world", "again"));
  ASSERT_EQ(layout.lines.size(), 3u);
  // Three lines of 24 are 72 tall, centred in 100: the first from 36 down to 12.
  EXPECT_EQ(layout.lines[0].box, (Engine::Rect{-27.5f, 12, 55, 24}));
  EXPECT_EQ(layout.lines[2].box, (Engine::Rect{-27.5f, -36, 55, 24}));
  EXPECT_TRUE(layout.fits);

  text->alignment = TextAnchor::LowerRight;
  text->lineSpacing = 2;
  layout = text->ComputeLayout();
  EXPECT_EQ(layout.lines[2].box, (Engine::Rect{0, -50, 55, 24}));
  EXPECT_EQ(layout.lines[0].box, (Engine::Rect{0, 46, 55, 24}));
  EXPECT_FALSE(layout.fits);  // 24 + 2 x 48 = 120 is taller than 100

  // Without wrapping only explicit breaks start lines; a word longer than the width is
  // cut between characters when wrapping.
  text->wrap = false;
  text->text = "one line only\nsecond";
  EXPECT_THAT(LinesOf(text->ComputeLayout()), ElementsAre("one line only", "second"));
  text->wrap = true;
  text->text = "abcdefghijklmnopqrstuvwxy z";
  EXPECT_THAT(LinesOf(text->ComputeLayout()), ElementsAre("abcdefghij", "klmnopqrst", "uvwxy z"));
  text->text = "";
  EXPECT_TRUE(text->ComputeLayout().lines.empty());
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  Text* text = MakeText({100, 60}, "aaaa bbbb");
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 10;
  text->resizeTextMaxSize = 40;
  // At 26 and above the words need two lines that are too tall; at 25 two lines of 30
  // fill the 60 exactly and each word fits the width.
  Text::Layout layout = text->ComputeLayout();
  EXPECT_EQ(layout.fontSize, 25);
  EXPECT_THAT(LinesOf(layout), ElementsAre("aaaa", "bbbb"));

  text->wrap = false;  // one line: 9 characters of 0.55 em within 100
  EXPECT_EQ(text->ComputeLayout().fontSize, 20);

  text->text = std::string(200, 'x');  // twelve lines of 18 even at the smallest size
  layout = text->ComputeLayout();
  EXPECT_EQ(layout.fontSize, 10);
  EXPECT_FALSE(layout.fits);

  text->resizeTextForBestFit = false;
  EXPECT_EQ(text->ComputeLayout().fontSize, 20);
}

class WideMeasurer : public Engine::TextMeasurer {
 public:
  float Width(const std::string&, std::string_view s, int) const override { return 50.0f * s.size(); }
  float LineHeight(const std::string&, int) const override { return 10; }
};

TEST_F(TextTest, ABackendMeasurerReplacesTheDefaultUntilReset) {
  Text* text = MakeText({110, 100}, "ab cd");
  Engine::TextMeasurer::Use(std::make_shared<WideMeasurer>());
  EXPECT_THAT(LinesOf(text->ComputeLayout()), ElementsAre("ab", "cd"));
  Engine::TextMeasurer::Use(nullptr);
  EXPECT_THAT(LinesOf(text->ComputeLayout()), ElementsAre("ab cd"));

  Engine::TextMeasurer::Use(std::make_shared<WideMeasurer>());
  Engine::Application::Reset();
  EXPECT_FLOAT_EQ(Engine::TextMeasurer::Current().LineHeight("", 10), 12);
}

TEST_F(TextTest, UpperCaseFlagAndUpperCasing) {
  Text* text = MakeText({500, 100}, "Start");
  text->upperCase = true;
  EXPECT_EQ(text->DisplayedText(), "START");
  EXPECT_EQ(text->ComputeLayout().lines[0].text, "START");
  EXPECT_EQ(text->text, "Start");

  EXPECT_EQ(Engine::ToUpper("Ça va, où? ÿ straße"), "ÇA VA, OÙ? Ÿ STRAßE");
  EXPECT_EQ(Engine::ToUpper("łódź żółć ğ ı"), "ŁÓDŹ ŻÓŁĆ Ğ I");
  EXPECT_EQ(Engine::ToUpper("ένας δράκος"), "ΈΝΑΣ ΔΡΆΚΟΣ");
  EXPECT_EQ(Engine::ToUpper("привет ёж"), "ПРИВЕТ ЁЖ");
  EXPECT_EQ(Engine::ToUpper("12 × 3 ÷ 4"), "12 × 3 ÷ 4");
}

}  // namespace
