/*
 * Checks the two-digit signal codes, the diagnostic name looked up for each, and the clip name
 * built from a code. One table feeds the first test, which compares constant with literal before
 * looking the code up; the second test sends near misses and expects an empty name. The tests
 * share only constant data, so they can run in any order.
 */
#include "signalling/SignalCodes.h"

#include <gtest/gtest.h>

#include <string>

using Tarnvale::SignalCodes;

namespace {

struct CodeCase {
  // Taken from the header, while the code beside it is typed out here, so a changed constant shows
  // as a mismatch.
  const char* constant;
  const char* code;
  const char* debugName;
};

// Every signal the toy knows, with the name that the log lines show.
const CodeCase kCodes[] = {
    {SignalCodes::FM_GO, "01", "Free Mode Move Forward"},
    {SignalCodes::FM_REAR, "02", "Free Mode Move Backward"},
    {SignalCodes::FM_LEFT, "03", "Free Mode Move Left"},
    {SignalCodes::FM_RIGHT, "04", "Free Mode Move Right"},
    {SignalCodes::FM_STOP, "05", "Waiting"},
    {SignalCodes::FLY, "06", "Fly"},
    {SignalCodes::FLY_LOW, "07", "Fly Low"},
    {SignalCodes::FUN, "08", "Fun"},
    {SignalCodes::SCARY, "09", "Scary"},
    {SignalCodes::ROAR, "10", "Roar"},
    {SignalCodes::WAG_TAIL, "11", "Wag Tail"},
    {SignalCodes::SPIT_FIRE, "12", "Spit Fire"},
    {SignalCodes::CUDDLE, "13", "Cuddle"},
    {SignalCodes::FOLLOW_ME, "14", "Follow Me"},
    {SignalCodes::ESCAPE, "15", "Escape"},
    {SignalCodes::AVOID_OBSTACLE, "16", "Avoid Obstacle"},
    {SignalCodes::ATTACK, "17", "Attack"},
    {SignalCodes::REJECT, "18", "Reject"},
    {SignalCodes::TAIL_RIGHT, "19", "Tail Right"},
    {SignalCodes::TAIL_LEFT, "20", "Tail Left"},
    {SignalCodes::LED_FLASHING, "21", "Led Flashing"},
    {SignalCodes::WINGS, "22", "Wings"},
    {SignalCodes::S_PROGRAM_START, "23", "Sequence Mode Pr Start"},
    {SignalCodes::S_PROGRAM_END, "24", "Sequence Mode Pr End"},
    {SignalCodes::S_GO, "25", "Sequence Mode Single Forward"},
    {SignalCodes::S_REAR, "26", "Sequence Mode Single Backward"},
    {SignalCodes::S_RIGHT, "27", "Sequence Mode Single Right"},
    {SignalCodes::S_LEFT, "28", "Sequence Mode Single Left"},
    {SignalCodes::FM_START, "29", "Free Mode Start"},
    {SignalCodes::S_START, "30", "Sequence Mode Start"},
};

TEST(SignalCodesTest, EveryCodeHasItsConstantAndDiagnosticName) {
  for (const auto& c : kCodes) {
    SCOPED_TRACE(c.code);
    // Compares characters; EXPECT_EQ on two C strings would compare addresses.
    EXPECT_STREQ(c.constant, c.code);
    EXPECT_EQ(SignalCodes::GetCommandDebugNameFromCode(c.code), c.debugName);
    EXPECT_EQ(SignalCodes::GetCommandDebugNameFromCode(std::string(c.code)), c.debugName);
  }
}

TEST(SignalCodesTest, AnythingButAnExactCodeHasNoDiagnosticName) {
  // "00" and "31" lie just outside 01 to 30. "5", " 05", "05 " and "005" fail only if the lookup
  // neither trims nor reads the code as a number.
  for (const char* notACode : {"00", "31", "99", "5", " 05", "05 ", "005", "", "FM_STOP", "Waiting"}) {
    // The brackets make spaces and the empty string visible in a failure.
    SCOPED_TRACE(std::string("<") + notACode + ">");
    EXPECT_EQ(SignalCodes::GetCommandDebugNameFromCode(notACode), "");
  }
  EXPECT_EQ(SignalCodes::GetCommandDebugNameFromCode(static_cast<const char*>(nullptr)), "");
}

TEST(SignalCodesTest, ClipNameIsThePrefixFollowedByTheCode) {
  EXPECT_EQ(std::string(SignalCodes::HF_PREFIX) + SignalCodes::FM_STOP, "quorlypcm05");
}

}  // namespace
