/*
 * Holds the enum conversions in Util to their contracts, using the app's own enumerations.
 * ParseEnum takes a name or the number of a listed value and throws on other text, EnumByName
 * takes only an exact name and otherwise gives nullopt, and EnumName goes back from value to name.
 * The rows of EnumNames<E>::table drive a round trip through all three.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "modes/puzzle/GroundElementScript.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/PuzzleActionType.h"
#include "modes/puzzle/TileDirection.h"
#include "shell/Util.h"
#include "signalling/DragonAction.h"

namespace Tarnvale {
namespace {

using Action = DragonAction::ActionType;
using PuzzleMode::PuzzleActionType;
using PuzzleMode::TileDirection;
using LevelState = PuzzleMode::GroundScript::LevelState;
using ForestState = PuzzleMode::GroundElementScript::ForestState;

TEST(ParseEnum, NamesAndNumbersOfTheAppsEnumerations) {
  EXPECT_EQ(Util::ParseEnum<Action>("SpitFire"), Action::SpitFire);
  // Whitespace at both ends, the line break included, is dropped before the lookup.
  EXPECT_EQ(Util::ParseEnum<Action>("  Reject\n"), Action::Reject);
  EXPECT_EQ(Util::ParseEnum<Action>("13"), Action::Attack);
  EXPECT_EQ(Util::ParseEnum<PuzzleActionType>("AirAttack"), PuzzleActionType::AirAttack);
  EXPECT_EQ(Util::ParseEnum<PuzzleActionType>("Up"), PuzzleActionType::Up);
  EXPECT_EQ(Util::ParseEnum<TileDirection>("NorthEast"), TileDirection::NorthEast);
  EXPECT_EQ(Util::ParseEnum<TileDirection>("4"), TileDirection::North);
}

TEST(ParseEnum, AnythingElseIsRefusedWithTheTextItWasGiven) {
  const auto failure = [](auto parse) -> std::string {
    try {
      parse();
    } catch (const std::invalid_argument& e) {
      return e.what();
    }
    return "no failure";
  };
  // Wrong case, an inner space, a sign, trailing characters and a list are refused; 22 is one past
  // the last action, whose values run from 0 to 21.
  for (const std::string text : {"spitfire", "Spit Fire", "", "22", "-1", "+4", "4x", "Up,Down"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(failure([&] { Util::ParseEnum<Action>(text); }), "Requested value '" + text + "' was not found.");
  }
  // A number that no value has, though the underlying type holds it.
  EXPECT_EQ(failure([] { Util::ParseEnum<TileDirection>("0"); }), "Requested value '0' was not found.");
}

// Sets drop duplicates, so a repeated name or value makes a count fall short. The value count
// together with both ends rules out gaps too: for TileDirection, 6 - 1 + 1 = 6 distinct values
// from 1 to 6 must be all of them.
template <class E>
void ExpectEveryValueNamedOnce(int first, int last) {
  std::set<int> values;
  std::set<std::string_view> names;
  for (const auto& [name, value] : EnumNames<E>::table) {
    values.insert(static_cast<int>(value));
    names.insert(name);
    EXPECT_EQ(Util::ParseEnum<E>(name), value) << name;
    EXPECT_EQ(Util::EnumName(value), name);
    EXPECT_EQ(Util::EnumByName<E>(name), value) << name;
  }
  EXPECT_EQ(names.size(), std::size(EnumNames<E>::table));
  EXPECT_EQ(values.size(), static_cast<std::size_t>(last - first + 1));
  EXPECT_EQ(*values.begin(), first);
  EXPECT_EQ(*values.rbegin(), last);
}

TEST(ParseEnum, EachTableNamesEveryValueOnce) {
  ExpectEveryValueNamedOnce<Action>(0, 21);
  ExpectEveryValueNamedOnce<PuzzleActionType>(0, 4);
  ExpectEveryValueNamedOnce<TileDirection>(1, 6);
  ExpectEveryValueNamedOnce<LevelState>(0, 3);
  ExpectEveryValueNamedOnce<ForestState>(0, 2);
}

TEST(EnumByName, TakesOnlyANameAsWritten) {
  // ParseEnum would trim the first two and take 0 and 4 as numbers; this lookup does neither.
  for (const std::string text : {"AirAttack ", " Up", "up", "0", "4", "", "Up,Down"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Util::EnumByName<PuzzleActionType>(text), std::nullopt);
  }
  EXPECT_EQ(Util::EnumByName<LevelState>("SequenceEnded"), LevelState::SequenceEnded);
}

TEST(EnumName, AValueOutsideTheTableHasNoName) {
  EXPECT_EQ(Util::EnumName(static_cast<TileDirection>(0)), "");
  EXPECT_EQ(Util::EnumName(static_cast<Action>(22)), "");
  EXPECT_EQ(Util::EnumName(ForestState::Half), "Half");
}

}  // namespace
}  // namespace Tarnvale
