// The monkey's program check on a real Sequence Mode program, built with the finger.
#include "app/monkey/ProgramCheck.h"

#include <gtest/gtest.h>

#include "../modes/sequence/SequenceModeRig.h"
#include "modes/sequence/ActionScript.h"
#include "modes/sequence/SequenceScript.h"

namespace SequenceModeTest {
namespace {

using Tarnvale::Monkey::CheckProgram;
using Tarnvale::SequenceMode::SequenceScript;

class ProgramCheckTest : public SequenceModeFixture {};

TEST_F(ProgramCheckTest, ASoundProgramPassesAndAMisplacedIndexOrAnOverlongProgramIsNamed) {
  // Has to come before OpenReady(), while no program exists.
  EXPECT_FALSE(CheckProgram<SequenceScript>("Sequence Mode", 6)) << "no program in the scene: nothing to check";
  OpenReady();
  AddToProgram(Action::Up);
  AddToProgram(Action::Fly);
  AddToProgram(Action::Roar);
  // Starts at 0, so the 3 expected below can only come from the check writing through the pointer.
  int longest = 0;
  EXPECT_EQ(CheckProgram<SequenceScript>("Sequence Mode", 6, true, &longest), std::nullopt);
  EXPECT_EQ(longest, 3);

  // Three sound blocks against a limit of 2, so the length alone is at fault.
  const auto overlong = CheckProgram<SequenceScript>("Sequence Mode", 2);
  ASSERT_TRUE(overlong);
  EXPECT_NE(overlong->find("3 blocks"), std::string::npos) << *overlong;

  // Places count from 0, so Fly, the second block, sits at place 1 and now claims index 2, which
  // Roar holds. The message must name both numbers.
  ProgramBlock(1).SetIndex(2);
  const auto misplaced = CheckProgram<SequenceScript>("Sequence Mode", 6);
  ASSERT_TRUE(misplaced);
  EXPECT_NE(misplaced->find("place 1"), std::string::npos) << *misplaced;
  EXPECT_NE(misplaced->find("index 2"), std::string::npos) << *misplaced;
  EXPECT_FALSE(CheckProgram<SequenceScript>("Sequence Mode", 6, false)) << "not at rest: the places are not checked";
  // Puts the index back, so the block's place and index agree again before teardown.
  ProgramBlock(1).SetIndex(1);
}

}  // namespace
}  // namespace SequenceModeTest
