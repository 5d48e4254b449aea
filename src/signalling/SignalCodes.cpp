/*
 * Turns a signal code into the readable name that the signal player puts in its log lines, by
 * scanning a constant table from the top until a code matches.
 */
#include "signalling/SignalCodes.h"

#include <array>
#include <utility>

namespace Tarnvale {
namespace {
using Entry = std::pair<std::string_view, std::string_view>;

// The written size must grow with the list: a thirty-first entry under a size of 30 does not
// compile.
constexpr std::array<Entry, 30> kDebugNames{{
    {SignalCodes::FM_GO, "Free Mode Move Forward"},
    {SignalCodes::FM_REAR, "Free Mode Move Backward"},
    {SignalCodes::FM_LEFT, "Free Mode Move Left"},
    {SignalCodes::FM_RIGHT, "Free Mode Move Right"},
    {SignalCodes::FM_STOP, "Waiting"},
    {SignalCodes::FLY, "Fly"},
    {SignalCodes::FLY_LOW, "Fly Low"},
    {SignalCodes::FUN, "Fun"},
    {SignalCodes::SCARY, "Scary"},
    {SignalCodes::ROAR, "Roar"},
    {SignalCodes::WAG_TAIL, "Wag Tail"},
    {SignalCodes::SPIT_FIRE, "Spit Fire"},
    {SignalCodes::CUDDLE, "Cuddle"},
    {SignalCodes::FOLLOW_ME, "Follow Me"},
    {SignalCodes::ESCAPE, "Escape"},
    {SignalCodes::AVOID_OBSTACLE, "Avoid Obstacle"},
    {SignalCodes::ATTACK, "Attack"},
    {SignalCodes::REJECT, "Reject"},
    {SignalCodes::TAIL_RIGHT, "Tail Right"},
    {SignalCodes::TAIL_LEFT, "Tail Left"},
    {SignalCodes::LED_FLASHING, "Led Flashing"},
    {SignalCodes::WINGS, "Wings"},
    {SignalCodes::S_PROGRAM_START, "Sequence Mode Pr Start"},
    {SignalCodes::S_PROGRAM_END, "Sequence Mode Pr End"},
    {SignalCodes::S_GO, "Sequence Mode Single Forward"},
    {SignalCodes::S_REAR, "Sequence Mode Single Backward"},
    {SignalCodes::S_RIGHT, "Sequence Mode Single Right"},
    {SignalCodes::S_LEFT, "Sequence Mode Single Left"},
    {SignalCodes::FM_START, "Free Mode Start"},
    {SignalCodes::S_START, "Sequence Mode Start"},
}};
}  // namespace

std::string SignalCodes::GetCommandDebugNameFromCode(std::string_view code) {
  // Compares characters, not pointers, so a code built at run time matches too: "05" stops at the
  // fifth entry and gives "Waiting".
  for (const auto& [known, name] : kDebugNames)
    if (known == code) return std::string(name);
  // An unknown code is no error here; for "31" the player's log text reads "quorlypcm31 ()".
  return {};
}

std::string SignalCodes::GetCommandDebugNameFromCode(const char* code) {
  // Must come before the view is built, since constructing a string_view from a null pointer is
  // undefined.
  if (code == nullptr) return {};
  // The explicit view selects the other overload; passing the bare pointer would call this
  // function again without end.
  return GetCommandDebugNameFromCode(std::string_view(code));
}

}  // namespace Tarnvale
