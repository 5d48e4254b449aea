// How a shown text becomes the narrator's clips: its key's clip when it is that text in
// any case and spacing, and for a text with placeholders its pieces with the clips of
// the numbers shown in their place.
#include "audio/NarrationLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Tarnvale {
namespace {

using Clips = std::optional<std::vector<std::string>>;

// An expected value of nullopt means the shown text is not a reading of the key, so there are no
// clips for it.
struct MatchCase {
  const char* shown;
  const char* key;
  const char* keyText;
  Clips expected;
};

TEST(NarrationLinesTest, AShownTextReadsAsItsKeysClipsWithTheNumbersShownInPlaceOfThePlaceholders) {
  // Case and spacing may differ, but an added "!" or a trailing word spoils the match. A
  // placeholder takes digits only, and 12 is accepted where 22 is refused. "between 3 and 7" gives
  // X1_1, numbers/3, X1_2, numbers/7, with the numbers in the order shown.
  const std::vector<MatchCase> cases = {
      {"HOLD A BUTTON", "G05", "Hold a button", std::vector<std::string>{"G05"}},
      {"  Hold a\nbutton ", "G05", "Hold a button", std::vector<std::string>{"G05"}},
      {"KEINE KOPFHÖRER", "PU03", "Keine Kopfhörer", std::vector<std::string>{"PU03"}},
      {"Hold a button!", "G05", "Hold a button", std::nullopt},
      {"", "G05", "Hold a button", std::nullopt},
      {"1 star: 5 blocks or more", "PU28", "1 star: <ACTION_NUMBER> blocks or more",
       std::vector<std::string>{"PU28_1", "numbers/5", "PU28_2"}},
      {"LEVEL 12", "G06", "Level <LEVEL_NUMBER>", std::vector<std::string>{"G06_1", "numbers/12"}},
      {"between 3 and 7", "X1", "between <ACTION_NUMBER> and <ACTION_NUMBER>",
       std::vector<std::string>{"X1_1", "numbers/3", "X1_2", "numbers/7"}},
      {"LEVEL", "G06", "Level <LEVEL_NUMBER>", std::nullopt},
      {"LEVEL six", "G06", "Level <LEVEL_NUMBER>", std::nullopt},
      {"LEVEL 22", "G06", "Level <LEVEL_NUMBER>", std::nullopt},
      {"LEVEL 2 now", "G06", "Level <LEVEL_NUMBER>", std::nullopt},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " as " + c.keyText);
    EXPECT_EQ(NarrationLines::Match(c.shown, c.key, c.keyText), c.expected);
  }
}

TEST(NarrationLinesTest, ATextIsSpokenInThePiecesBetweenItsPlaceholdersThatSaySomething) {
  using testing::ElementsAre;
  // Joins clip name and text as "clip=text", so one comparison checks both, together with the
  // order of the pieces.
  const auto clips = [](std::string_view key, std::string_view text) {
    std::vector<std::string> out;
    for (const auto& piece : NarrationLines::PiecesOf(key, text)) out.push_back(piece.clip + "=" + piece.text);
    return out;
  };
  EXPECT_THAT(clips("G05", "Hold a button"), ElementsAre("G05=Hold a button"));
  // A text with a placeholder gets numbered clips even when only one piece is left, and the piece
  // keeps its space.
  EXPECT_THAT(clips("G06", "LEVEL <LEVEL_NUMBER>"), ElementsAre("G06_1=LEVEL "));
  EXPECT_THAT(clips("PU28", "1 star: <ACTION_NUMBER> blocks"), ElementsAre("PU28_1=1 star: ", "PU28_2= blocks"));
  // What lies between and after these placeholders is " - " and "!", which hold no words, so no
  // piece is made of them.
  EXPECT_THAT(clips("X", "<A> - <B>!"), ElementsAre()) << "nothing between them to say";
  // A lower-case name in angle brackets stays part of the text, so the key has one clip without a
  // number.
  EXPECT_THAT(clips("X", "a <lower> b"), ElementsAre("X=a <lower> b")) << "no placeholder";
}

}  // namespace
}  // namespace Tarnvale
