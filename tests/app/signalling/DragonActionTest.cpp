#include "signalling/DragonAction.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Tarnvale::DragonAction;
using Type = DragonAction::ActionType;

namespace {

struct ActionCase {
  Type action;
  std::optional<std::string> picture;
  bool hold;
  std::optional<std::string> freeModeCode;
  std::string sequenceModeCode;
  std::string textKey;
};

Type Raw(int value) { return static_cast<Type>(value); }

// The whole vocabulary of the toy as each activity uses it. Picture names are not
// derived from the enumerator names ("follow", "led"), and the single-step turns run
// the other way round from the free-mode ones ("27" right, "28" left).
const ActionCase kActions[] = {
    {Type::Up, "forward", false, "01", "25", "A01"},
    {Type::Down, "backward", false, "02", "26", "A02"},
    {Type::Left, "turn-left", false, "03", "28", "A03"},
    {Type::Right, "turn-right", false, "04", "27", "A04"},
    {Type::Wings, "wings", false, "22", "22", "A22"},
    {Type::Fly, "fly", false, "06", "06", "A06"},
    {Type::FlyLow, "fly-low", false, "07", "07", "A07"},
    {Type::WagTail, "wag-tail", false, "11", "11", "A11"},
    {Type::TailLeft, "tail-left", false, "20", "20", "A20"},
    {Type::TailRight, "tail-right", false, "19", "19", "A19"},
    {Type::LedFlashing, "led", false, "21", "21", "A21"},
    {Type::Roar, "roar", false, "10", "10", "A10"},
    {Type::SpitFire, "spit-fire", false, "12", "12", "A12"},
    {Type::Attack, "attack", true, "17", "17", "A17"},
    {Type::Cuddle, "cuddle", true, "13", "13", "A13"},
    {Type::FollowMe, "follow", true, "14", "14", "A14"},
    {Type::Escape, "escape", true, "15", "15", "A15"},
    {Type::AvoidObstacle, "avoid", true, "16", "16", "A16"},
    {Type::Fun, "fun", true, "08", "08", "A08"},
    {Type::Scary, "scary", true, "09", "09", "A09"},
    {Type::Reject, "reject", true, "18", "18", "A18"},
    // Not set, or a value that no action has: no picture, nothing sent in Free Mode,
    // a step forward in Sequence Mode.
    {Type::None, std::nullopt, false, std::nullopt, "25", ""},
    {Raw(22), std::nullopt, false, std::nullopt, "25", ""},
    {Raw(-1), std::nullopt, false, std::nullopt, "25", ""},
    {Raw(1000), std::nullopt, false, std::nullopt, "25", ""},
};

TEST(DragonActionTest, EveryActionMapsToItsPictureHoldFlagCodesAndTextKey) {
  for (const auto& c : kActions) {
    SCOPED_TRACE("action " + std::to_string(static_cast<int>(c.action)));
    EXPECT_EQ(DragonAction::GetAttachmentFromActionType(c.action), c.picture);
    EXPECT_EQ(DragonAction::IsHoldAction(c.action), c.hold);
    EXPECT_EQ(DragonAction::GetFreeModeCodeFromActionType(c.action), c.freeModeCode);
    EXPECT_EQ(DragonAction::GetSequenceModeCodeFromActionType(c.action), c.sequenceModeCode);
    EXPECT_EQ(DragonAction::GetTextKeyFromActionType(c.action), c.textKey);
  }
}

}  // namespace
