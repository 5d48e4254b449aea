// The toy's commands: the action enumeration, the picture that shows each action, which
// actions latch when held, and how each activity turns an action into a signal code and
// an on-screen name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shell/EnumNames.h"

namespace Tarnvale {

class DragonAction {
 public:
  // The numbers are fixed: components receive them as configuration, and the hold test
  // compares them as a range.
  enum class ActionType : std::int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    Wings = 4,
    Fly = 5,
    FlyLow = 6,
    WagTail = 7,
    TailLeft = 8,
    TailRight = 9,
    LedFlashing = 10,
    Roar = 11,
    SpitFire = 12,
    Attack = 13,
    Cuddle = 14,
    FollowMe = 15,
    Escape = 16,
    AvoidObstacle = 17,
    Fun = 18,
    Scary = 19,
    Reject = 20,
    None = 21,
  };

  // Attachment names of the action slot of buttons, blocks and the loading indicator.
  static constexpr const char* UP_ATTACHMENT = "forward";
  static constexpr const char* DOWN_ATTACHMENT = "backward";
  static constexpr const char* LEFT_ATTACHMENT = "turn-left";
  static constexpr const char* RIGHT_ATTACHMENT = "turn-right";
  static constexpr const char* WINGS_ATTACHMENT = "wings";
  static constexpr const char* FLY_ATTACHMENT = "fly";
  static constexpr const char* FLY_LOW_ATTACHMENT = "fly-low";
  static constexpr const char* WAG_TAIL_ATTACHMENT = "wag-tail";
  static constexpr const char* TAIL_LEFT_ATTACHMENT = "tail-left";
  static constexpr const char* TAIL_RIGHT_ATTACHMENT = "tail-right";
  static constexpr const char* LED_FLASHING_ATTACHMENT = "led";
  static constexpr const char* ROAR_ATTACHMENT = "roar";
  static constexpr const char* SPIT_FIRE_ATTACHMENT = "spit-fire";
  static constexpr const char* ATTACK_ATTACHMENT = "attack";
  static constexpr const char* CUDDLE_ATTACHMENT = "cuddle";
  static constexpr const char* FOLLOW_ME_ATTACHMENT = "follow";
  static constexpr const char* ESCAPE_ATTACHMENT = "escape";
  static constexpr const char* AVOID_OBSTACLE_ATTACHMENT = "avoid";
  static constexpr const char* FUN_ATTACHMENT = "fun";
  static constexpr const char* SCARY_ATTACHMENT = "scary";
  static constexpr const char* REJECT_ATTACHMENT = "reject";

  // Attack to Reject: in Free Mode these latch once held and run until stopped.
  static bool IsHoldAction(ActionType actionType);

  // None for None and for any value outside Up..Reject; callers then leave the slot as
  // it is.
  static std::optional<std::string> GetAttachmentFromActionType(ActionType actionType);

  // The code a Free Mode button sends: continuous movements for the four directions;
  // nothing for None or any value outside Up..Reject.
  static std::optional<std::string> GetFreeModeCodeFromActionType(ActionType actionType);

  // The code a Sequence Mode block sends: single steps for the four directions; a block
  // of any value that is not Down..Reject (Up, None, anything unknown) sends a step
  // forward.
  static std::string GetSequenceModeCodeFromActionType(ActionType actionType);

  // "A" + the Free Mode code ("A01".."A22"); empty for None or an unknown value.
  static std::string GetTextKeyFromActionType(ActionType actionType);
};

template <>
struct EnumNames<DragonAction::ActionType> {
  using T = DragonAction::ActionType;
  static constexpr std::pair<std::string_view, T> table[] = {
      {"Up", T::Up},
      {"Down", T::Down},
      {"Left", T::Left},
      {"Right", T::Right},
      {"Wings", T::Wings},
      {"Fly", T::Fly},
      {"FlyLow", T::FlyLow},
      {"WagTail", T::WagTail},
      {"TailLeft", T::TailLeft},
      {"TailRight", T::TailRight},
      {"LedFlashing", T::LedFlashing},
      {"Roar", T::Roar},
      {"SpitFire", T::SpitFire},
      {"Attack", T::Attack},
      {"Cuddle", T::Cuddle},
      {"FollowMe", T::FollowMe},
      {"Escape", T::Escape},
      {"AvoidObstacle", T::AvoidObstacle},
      {"Fun", T::Fun},
      {"Scary", T::Scary},
      {"Reject", T::Reject},
      {"None", T::None},
  };
};

}  // namespace Tarnvale
