// The canvas-group fader alone: it moves only the group's alpha, and it needs a group.
#include <gtest/gtest.h>

#include <stdexcept>

#include "FaderRigs.h"
#include "engine/ui/Image.h"

namespace FaderTest {
namespace {

using Engine::CanvasGroup;

class CanvasGroupFaderTest : public FaderFixture<CanvasGroupRig> {};

TEST_F(CanvasGroupFaderTest, FadesLeaveInteractableAndBlocksRaycastsAsTheirOwnerSetThem) {
  // The label sits under the box, so the group's blocksRaycasts decides whether it can be hit.
  auto* image = TestSupport::MakeBox("Label", box, {100, 50}, {50, 50})->GetComponent<Engine::Image>();
  harness.RunFrames(1);
  const struct {
    bool interactable;
    bool blocksRaycasts;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "interactable " << c.interactable << ", blocks " << c.blocksRaycasts);
    target->interactable = c.interactable;
    target->blocksRaycasts = c.blocksRaycasts;
    fader->FadeIn();
    // Twelve frames at 60 Hz are the standard 0.2 s, so the fade in has ended before the fade out
    // starts.
    harness.RunFrames(12);
    fader->FadeOut();
    harness.RunFrames(12);
    // Stops the test here, because the hit check below means something only with the group fully
    // faded out.
    ASSERT_EQ(target->alpha, 0);
    EXPECT_EQ(target->interactable, c.interactable);
    EXPECT_EQ(target->blocksRaycasts, c.blocksRaycasts);
    // A group faded out of sight still takes taps unless its owner lets them through.
    EXPECT_EQ(image->TakesHits(), c.blocksRaycasts);
    fader->FadeInImmediately();
    fader->FadeImmediatelyToValue(0.5f);
    EXPECT_EQ(target->interactable, c.interactable);
    EXPECT_EQ(target->blocksRaycasts, c.blocksRaycasts);
  }
}

TEST_F(CanvasGroupFaderTest, WithoutACanvasGroupEveryFadeFailsNamingTheObject) {
  // The fixture has already built a box with a group. Its replacement has none, and target keeps
  // pointing at the old group, which goes with its box, so target and Alpha() must not be used
  // from here on.
  Engine::GameObject::Destroy(box);
  MakeFaderBox(/*withTarget=*/false);
  harness.RunFrames(1);
  // Mixes immediate and timed fades. Apply passes 0.2 and 0.5 only to the operations that take
  // them.
  for (Op op : {Op::FadeInImmediately, Op::FadeImmediatelyToValue, Op::FadeIn, Op::FadeOutWithCustomTimeEase}) {
    try {
      Apply(*fader, op, 0.2f, 0.5f);
      // Records the failure without throwing, so the catch below is not entered and the loop goes
      // on.
      ADD_FAILURE() << "a fade without a canvas group went through";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), CanvasGroupRig::kMissingTarget);
    }
  }
}

TEST_F(CanvasGroupFaderTest, AGroupAddedAfterTheFaderIsFoundByTheNextFade) {
  Engine::GameObject::Destroy(box);
  MakeFaderBox(/*withTarget=*/false);
  harness.RunFrames(1);
  // Added after the fader's first frame, so a lookup done only at start would miss it. The local
  // pointer is needed because target still refers to the destroyed group.
  auto* group = box->AddComponent<CanvasGroup>();
  group->alpha = 0;
  fader->FadeInToValue(0.5f);
  harness.RunFrames(12);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

}  // namespace
}  // namespace FaderTest
