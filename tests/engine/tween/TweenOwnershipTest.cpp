/*
 * Checks how long a tween lives and who may end it: its own end, a cancel by id, handle or owner,
 * the destruction of its owner, or a reset of the runtime. Most tests start counted tweens, run a
 * number of 1/60 s frames and compare the updates and completions with what the surviving tweens
 * should have made. An ended tween's slot is reused, so ids and handles kept from earlier must not
 * reach the tween that now sits there.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using Engine::GameObject;
using Engine::Tween;
using Engine::TweenId;
using Engine::Tweens;
using Engine::Headless::Harness;

namespace {

// Counts what one tween did.
struct Counts {
  int updates = 0;
  int completions = 0;
};

// The callbacks keep a reference to `counts`, so it must exist while the tween can still run. The
// default of 0.5 s makes 30 updates, the last of them in the frame of completion.
Tween CountedTween(GameObject* owner, Counts& counts, double seconds = 0.5) {
  return Tweens::Value(owner, 0.f, 1.f, seconds, [&counts](float) { ++counts.updates; }).OnComplete([&counts] {
    ++counts.completions;
  });
}

class Destroyer : public Engine::Component {
 public:
  int destroyAtFrame = 0;

 protected:
  void Update() override {
    // Runs in the Update phase, ahead of the tween phase of the same frame, which is what lets a
    // test see the tweens stop in the very frame of the destruction.
    if (Engine::Time::FrameCount() == destroyAtFrame) GameObject::Destroy(&gameObject());
  }
};

TEST(TweenOwnershipTest, IdsOfEndedTweensNeverMatchLaterOnesInTheSameSlot) {
  Harness harness;
  Counts first, second;
  Tween a = CountedTween(nullptr, first, 0.1);
  const TweenId finished = a.Id();
  harness.RunFrames(6);
  ASSERT_FALSE(Tweens::IsTweening(finished));

  // `b` takes the slot freed by finishing, while `c` needs another one. Cancelling `c` frees that
  // slot at once, so `d` gets it without a frame in between.
  Tween b = CountedTween(nullptr, second);
  Tween c = Tweens::DelayedCall(nullptr, 1, [] {});
  const TweenId cancelled = c.Id();
  c.Cancel();
  Tween d = CountedTween(nullptr, second);

  // The freed slots are handed out again, under a new generation.
  EXPECT_EQ(b.Id().Slot(), finished.Slot());
  EXPECT_EQ(d.Id().Slot(), cancelled.Slot());
  EXPECT_NE(b.Id(), finished);
  EXPECT_NE(d.Id(), cancelled);
  EXPECT_FALSE(Tweens::IsTweening(finished));
  EXPECT_FALSE(Tweens::IsTweening(cancelled));

  // Stale ids and handles touch nothing.
  Tweens::Cancel(finished);
  Tweens::Cancel(cancelled);
  // `a` names the slot that `b` now holds. If these calls went through, `b` would be delayed by
  // ten seconds and fail on completion, instead of ending within the 30 frames below.
  a.SetRepeat(Tween::kForever).SetDelay(10).OnComplete([] { FAIL() << "stale completion ran"; });
  EXPECT_TRUE(b.IsRunning());
  EXPECT_TRUE(d.IsRunning());
  EXPECT_FALSE(Tweens::IsTweening(TweenId{}));
  harness.RunFrames(30);
  EXPECT_EQ(second.completions, 2);
}

TEST(TweenOwnershipTest, IdsAreDistinctAndNeverZero) {
  Harness harness;
  std::set<std::uint64_t> seen;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 50; ++i) {
      // Half of the calls end in the frame that follows and half would wait a second, so later
      // rounds meet slots freed by finishing, slots still in use and, after round 1, slots freed
      // by cancelling. `seen` spans the rounds, so an id repeated across them fails the insert.
      Tween t = Tweens::DelayedCall(nullptr, i % 2 == 0 ? 0 : 1, [] {});
      EXPECT_TRUE(t.Id());
      EXPECT_TRUE(seen.insert(t.Id().value).second) << "id reused: " << t.Id().value;
    }
    if (round == 1) Tweens::CancelAll();
    harness.RunFrames(1);
  }
}

TEST(TweenOwnershipTest, ATweenWhoseOwnerIsDestroyedEndsSilently) {
  Harness harness;
  GameObject* doomed = GameObject::Create("Doomed");
  doomed->AddComponent<Destroyer>()->destroyAtFrame = 10;
  GameObject* other = GameObject::Create("Other");
  Counts ofDoomed, ofOther, ownerless;
  Tween fade = CountedTween(doomed, ofDoomed);
  bool called = false;
  Tweens::DelayedCall(doomed, 0.5, [&] { called = true; });
  CountedTween(other, ofOther);
  CountedTween(nullptr, ownerless);

  harness.RunFrames(9);
  EXPECT_TRUE(Tweens::IsTweening(doomed));
  EXPECT_EQ(ofDoomed.updates, 9);
  // Destroyed in Update of frame 10: the object lasts to the end of that frame, but its
  // tweens already stop in that frame's tween phase.
  harness.RunFrames(1);
  EXPECT_EQ(ofDoomed.updates, 9);
  EXPECT_FALSE(fade.IsRunning());
  // Frame 50 is past frame 30, where both tweens of the destroyed object would have ended, so a
  // late completion or call would be noticed.
  harness.RunFrames(40);
  EXPECT_EQ(ofDoomed.updates, 9);
  EXPECT_EQ(ofDoomed.completions, 0);
  EXPECT_FALSE(called);
  EXPECT_EQ(ofOther.completions, 1);
  EXPECT_EQ(ownerless.completions, 1);
  EXPECT_EQ(Tweens::RunningCount(), 0u);
}

TEST(TweenOwnershipTest, CancellingAnOwnerEndsItsTweensOnly) {
  Harness harness;
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent);
  GameObject* other = GameObject::Create("Other");
  Counts p1, p2, ofChild, ofOther, ownerless;
  CountedTween(parent, p1);
  Tween call = Tweens::DelayedCall(parent, 0.2, [&] { ++p2.completions; });
  CountedTween(child, ofChild);
  CountedTween(other, ofOther);
  CountedTween(nullptr, ownerless);
  harness.RunFrames(3);
  // A delayed call counts as a running tween, like the four value tweens.
  EXPECT_EQ(Tweens::RunningCount(), 5u);

  Tweens::Cancel(parent);
  Tweens::Cancel(static_cast<const GameObject*>(nullptr));  // names no owner: the owner-less tween stays
  EXPECT_FALSE(Tweens::IsTweening(parent));
  EXPECT_FALSE(call.IsRunning());
  // Cancelling by owner does not go down the tree: the child's tween outlives that of its parent.
  EXPECT_TRUE(Tweens::IsTweening(child));
  EXPECT_TRUE(Tweens::IsTweening(other));
  EXPECT_FALSE(Tweens::IsTweening(static_cast<const GameObject*>(nullptr)));
  harness.RunFrames(40);
  EXPECT_EQ(p1.updates, 3);
  EXPECT_EQ(p1.completions + p2.completions, 0);
  EXPECT_EQ(ofChild.completions, 1);
  EXPECT_EQ(ofOther.completions, 1);
  EXPECT_EQ(ownerless.completions, 1);
  EXPECT_FALSE(Tweens::IsTweening(child));
}

TEST(TweenOwnershipTest, CancelAllAndResetEndEveryTween) {
  Harness harness;
  GameObject* owner = GameObject::Create("Owner");
  Counts a, b;
  Tween kept = CountedTween(owner, a);
  CountedTween(nullptr, b);
  harness.RunFrames(2);
  Tweens::CancelAll();
  EXPECT_FALSE(kept.IsRunning());
  EXPECT_EQ(Tweens::RunningCount(), 0u);
  harness.RunFrames(40);
  // Two tweens with two updates each before the cancel, and none after it.
  EXPECT_EQ(a.updates + b.updates, 4);
  EXPECT_EQ(a.completions + b.completions, 0);

  // A reset of the runtime forgets every tween, but the tween phase stays installed.
  Counts stale, fresh;
  Tween old = CountedTween(nullptr, stale);
  Engine::Application::Reset();
  EXPECT_FALSE(old.IsRunning());
  EXPECT_EQ(Tweens::RunningCount(), 0u);
  CountedTween(nullptr, fresh, 0.1);
  harness.RunFrames(10);
  // `old` was started but never advanced before the reset, so even one update would mean that it
  // survived.
  EXPECT_EQ(stale.updates, 0);
  EXPECT_EQ(fresh.completions, 1);
}

TEST(TweenOwnershipTest, StartingATweenWithoutWhatItNeedsIsAnError) {
  Harness harness;
  // A null owner is allowed; it is the missing callback or, for the local move and rotation, the
  // missing object that throws.
  EXPECT_THROW(Tweens::Value(nullptr, 0.f, 1.f, 1, nullptr), std::invalid_argument);
  EXPECT_THROW(Tweens::To(
                   nullptr, std::function<float()>(), [](float) {}, 1.f, 1),
               std::invalid_argument);
  EXPECT_THROW(Tweens::DelayedCall(nullptr, 1, nullptr), std::invalid_argument);
  EXPECT_THROW(Tweens::MoveLocal(nullptr, {1, 1}, 1), std::invalid_argument);
  EXPECT_THROW(Tweens::RotateLocal(nullptr, 90, 1), std::invalid_argument);
  // The checks come before a tween is registered, so a refused start leaves nothing running.
  EXPECT_EQ(Tweens::RunningCount(), 0u);
  // No calls asked for: nothing starts.
  EXPECT_FALSE(Tweens::RepeatCall(nullptr, 0, 1, [] {}).Id());
}

}  // namespace
