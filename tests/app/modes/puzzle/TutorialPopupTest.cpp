// The tutorial popup of the puzzle scenes: one at a time, the turn to the second page of
// a two-page popup, the stars it shows without a sound, and room for what every
// language has to say.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PuzzleSceneRig.h"
#include "engine/figure/Figure.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "modes/puzzle/TutorialPopupScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/PuzzlePopupBuilder.h"
#include "shell/TextControllerScript.h"
#include "ui/PopupConfirmButtonScript.h"

namespace PuzzleSceneTest {
namespace {

using Tarnvale::PuzzleMode::TutorialPopupPanelScript;
using Tarnvale::Scenes::PopupBuilder;
using Tarnvale::Scenes::PuzzlePopupBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

std::string Part(const char* part) { return PopupBuilder::PartName(PuzzlePopupBuilder::TUTORIAL_POPUP, part); }

class TutorialPopupTest : public PuzzleSceneFixture {
 protected:
  static float Alpha(const char* part) { return Object(Part(part)).GetComponent<Engine::CanvasGroup>()->alpha; }
  static bool ButtonOn() { return TutorialPanel().tutorialPopup->confirmButton->IsEnabled; }
};

TEST_F(TutorialPopupTest, OnlyTheAnimatedIntroTellsItOpensAndAnOpenPopupIgnoresRequests) {
  OpenReady(5);
  int opened = 0;
  auto s = TutorialPopupPanelScript::TutorialPopupOpen.Subscribe([&] { ++opened; });
  TutorialPanel().OpenIntroPopup("G07", "PU18", "PU19", false, 0);
  TutorialPanel().OpenTutorialFirstPopup("PU32", "PU33", "", false, 0);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(TextOf(Part("Subtitle")), Tarnvale::TextControllerScript::Instance()->GetTextFromName("PU18"))
      << "the first request holds";
  RunFrames(2 * kFade);
  pointer.TapAt({60, 60});
  EXPECT_TRUE(TutorialPanel().IsOpen()) << "a tap on the dark background does nothing";
  CloseTutorialPopup();
  EXPECT_EQ(notices.tutorialClose.size(), 1u);

  TutorialPanel().OpenTutorialFirstPopup("PU32", "PU33", "", false, 0);
  TutorialPanel().CloseIntroPopup();
  TutorialPanel().OpenIntroPopupImmediately("PU22", "PU23", "", 0);
  EXPECT_EQ(opened, 1) << "neither the two-page popup nor an immediate one tell";
  EXPECT_EQ(notices.tutorialClose.size(), 2u);
}

// The first press turns the page: the texts fade out, change and fade in again, and the
// button answers only once the new page shows; the second press closes the popup.
TEST_F(TutorialPopupTest, TheFirstPressOfATwoPagePopupTurnsToItsSecondPage) {
  Open(6);
  RunFrames(kFade);
  const std::string first = TextOf(Part("Subtitle"));
  Tap(kConfirmButton);
  const std::int64_t pressed = Now();
  EXPECT_EQ(TutorialPanel().NumberOfConfirmations(), 1);
  EXPECT_FALSE(ButtonOn());
  RunFrames(5);
  EXPECT_EQ(TextOf(Part("Subtitle")), first) << "still fading out";
  EXPECT_GT(Alpha("Subtitle"), 0.0f);
  RunFrames(1);
  EXPECT_LT(Alpha("Subtitle"), 0.1f);
  EXPECT_EQ(TextOf(Part("Title")), Engine::ToUpper(Tarnvale::TextControllerScript::Instance()->GetTextFromName("PU34")))
      << "changed at 0.1 s";
  EXPECT_EQ(TextOf(Part("Subtitle")), Tarnvale::TextControllerScript::Instance()->GetTextFromName("PU35"));
  Tap(kConfirmButton);  // during the fade-in: no answer
  EXPECT_TRUE(TutorialPanel().IsOpen());
  EXPECT_EQ(TutorialPanel().NumberOfConfirmations(), 1);
  harness.RunUntil([] { return ButtonOn(); }, 60);
  EXPECT_EQ(Now(), pressed + 12);
  EXPECT_FLOAT_EQ(Alpha("Subtitle"), 1.0f);
  EXPECT_EQ(TextOf(Part("Message")), "");
  EXPECT_THAT(notices.startOpening, IsEmpty());
  Tap(kConfirmButton);
  EXPECT_FALSE(TutorialPanel().IsOpen());
  EXPECT_EQ(Heard("click"), 2u) << "each press that answered";
}

// A popup closed while its page turns stays closed: the turn does not wake its button.
TEST_F(TutorialPopupTest, ClosingWhileThePageTurnsLeavesThePopupSilent) {
  Open(6);
  RunFrames(kFade);
  Tap(kConfirmButton);
  RunFrames(2);
  TutorialPanel().CloseIntroPopup();
  RunFrames(30);
  EXPECT_FALSE(ButtonOn());
  EXPECT_FALSE(TutorialPanel().tutorialPopup->Group()->interactable);
  EXPECT_FLOAT_EQ(Alpha("Subtitle"), 1.0f) << "ready for the next opening";
}

// Level 4 explains the stars: three of them appear and light up, without a sound.
TEST_F(TutorialPopupTest, TheStarsOfTheTutorialPopupLightUpSilently) {
  Open(4);
  RunFrames(60);
  for (int i = 1; i <= 3; ++i) {
    const auto& star =
        *Object(PuzzlePopupBuilder::StarName(PuzzlePopupBuilder::TUTORIAL_POPUP, i)).GetComponent<Engine::Figure>();
    EXPECT_EQ(star.timeScale, 1.0f) << i;
    EXPECT_EQ(star.color.a, 1.0f) << i;
  }
  EXPECT_EQ(Heard("star"), 0u);
  EXPECT_EQ(Heard("starAppear"), 0u);
}

std::string ReadText(const std::string& language, const std::string& key) {
  std::ifstream in(std::filesystem::path(TARNVALE_SOURCE_ASSETS_DIR) / language / "text" / (key + ".txt"),
                   std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Every text of the puzzle popups fits its place in every language at a size a young
// reader can take in: the tutorial's explanations run to some 120 characters.
TEST_F(TutorialPopupTest, EveryTextFitsItsPlaceInEveryLanguage) {
  OpenReady(5);
  struct Place {
    std::string object;
    std::vector<std::string> keys;
  };
  const auto single = [](const char* p) { return PopupBuilder::PartName(PuzzlePopupBuilder::SINGLE_POPUP, p); };
  const auto twin = [](const char* p) { return PopupBuilder::PartName(PuzzlePopupBuilder::DOUBLE_POPUP, p); };
  const std::vector<Place> places = {
      {Part("Title"), {"G07", "PU20", "PU22", "PU24", "PU32", "PU34", "PU36", "PU38", "PU40", "PU42"}},
      {Part("Subtitle"), {"PU18", "PU21", "PU23", "PU25", "PU33", "PU35", "PU37", "PU39", "PU41", "PU43", "PU44"}},
      {Part("Message"), {"PU19"}},
      {single("Title"), {"PU11", "PU13"}},
      {single("Subtitle"), {"PU14", "PU15", "PU26"}},
      {twin("Subtitle"), {"PU12"}},
      {single("Goals"), {"PU27"}},
  };
  const std::vector<std::string> languages = {"en", "it", "de", "fr", "es", "pt", "nl", "pl", "tk"};
  for (const Place& place : places) {
    auto& text = *Object(place.object).GetComponent<Engine::Text>();
    for (const std::string& language : languages) {
      for (const std::string& key : place.keys) {
        SCOPED_TRACE(place.object + " " + language + " " + key);
        text.text = ReadText(language, key);
        ASSERT_FALSE(text.text.empty());
        const auto layout = text.ComputeLayout();
        EXPECT_TRUE(layout.fits);
        EXPECT_GE(layout.fontSize, PuzzlePopupBuilder::MIN_TEXT_SIZE);
      }
    }
  }
  // The explanations of later levels may be longer still: the subtitle holds three full
  // lines at the smallest size.
  const auto& subtitle = *Object(Part("Subtitle")).GetComponent<Engine::Text>();
  const std::string line(60, 'x');
  EXPECT_TRUE(subtitle
                  .LayoutAt(line + "\n" + line + "\n" + line, PuzzlePopupBuilder::MIN_TEXT_SIZE,
                            subtitle.GetRectTransform()->LocalRect())
                  .fits);
  // The goal lines, with the longest counts of the levels.
  auto& lines = *Object(single("Message")).GetComponent<Engine::Text>();
  for (const std::string& language : languages) {
    SCOPED_TRACE(language);
    lines.text = ReadText(language, "PU28") + "\n" + ReadText(language, "PU29") + "\n" + ReadText(language, "PU31");
    const auto layout = lines.ComputeLayout();
    EXPECT_TRUE(layout.fits);
    EXPECT_GE(layout.fontSize, PuzzlePopupBuilder::MIN_TEXT_SIZE);
  }
}

}  // namespace
}  // namespace PuzzleSceneTest
