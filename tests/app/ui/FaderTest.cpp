// What both faders share: every operation's target, time and ease, one running fade
// that a new fade replaces, the controller found by itself, and the end of a fade whose
// object goes away. Times are whole frames at 60 Hz; the standard fade is 0.2 s, 12
// frames. Quadratic ease-in-out gives 0.125 of the way at a quarter of the time, 0.5
// at half and 0.875 at three quarters.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FaderRigs.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace FaderTest {
namespace {

using Engine::Ease;
using Engine::GameObject;
using Engine::Tween;
using Engine::TweenId;
using Engine::Tweens;

template <class Rig>
class BothFadersTest : public FaderFixture<Rig> {};
TYPED_TEST_SUITE(BothFadersTest, Rigs, RigNames);

struct OpCase {
  const char* name;
  Op op;
  float time;
  float value;
  Ease ease;
  float from;
  float to;
  int frames;          // 0: at once
  float quarterShare;  // share of the way done after a quarter of the frames
  bool returnsId;
};

const std::vector<OpCase> kOps = {
    {"FadeIn", Op::FadeIn, 0, 0, Ease::Linear, 0, 1, 12, 0.125f, true},
    {"FadeInWithCustomTime", Op::FadeInWithCustomTime, 0.4f, 0, Ease::Linear, 0, 1, 24, 0.125f, false},
    {"FadeInWithCustomTime to 0.6, linear", Op::FadeInWithCustomTimeAlphaEase, 0.4f, 0.6f, Ease::Linear, 0, 0.6f, 24,
     0.25f, false},
    {"FadeOut", Op::FadeOut, 0, 0, Ease::Linear, 1, 0, 12, 0.125f, true},
    {"FadeOutWithCustomTime", Op::FadeOutWithCustomTime, 0.4f, 0, Ease::Linear, 1, 0, 24, 0.125f, false},
    {"FadeOutWithCustomTime, cubic out", Op::FadeOutWithCustomTimeEase, 0.4f, 0, Ease::OutCubic, 1, 0, 24, 0.578125f,
     false},
    {"FadeInToValue 0.5", Op::FadeInToValue, 0, 0.5f, Ease::Linear, 0, 0.5f, 12, 0.125f, true},
    {"FadeOutToValue 0.25", Op::FadeOutToValue, 0, 0.25f, Ease::Linear, 1, 0.25f, 12, 0.125f, true},
    {"FadeInImmediately", Op::FadeInImmediately, 0, 0, Ease::Linear, 0, 1, 0, 1, false},
    {"FadeOutImmediately", Op::FadeOutImmediately, 0, 0, Ease::Linear, 1, 0, 0, 1, false},
    {"FadeImmediatelyToValue 0.7", Op::FadeImmediatelyToValue, 0, 0.7f, Ease::Linear, 0, 0.7f, 0, 1, false},
};

TYPED_TEST(BothFadersTest, EveryOperationReachesItsAlphaInItsTimeWithItsEase) {
  this->harness.RunFrames(1);
  for (const OpCase& c : kOps) {
    SCOPED_TRACE(c.name);
    this->fader->FadeImmediatelyToValue(c.from);
    const TweenId returned = Apply(*this->fader, c.op, c.time, c.value, c.ease);
    if (c.frames == 0) {
      EXPECT_FLOAT_EQ(this->Alpha(), c.to);
      this->harness.RunFrames(30);
      EXPECT_FLOAT_EQ(this->Alpha(), c.to);
      continue;
    }
    const TweenId running = this->fader->FadingTweenId();
    EXPECT_TRUE(Tweens::IsTweening(running));
    if (c.returnsId) {
      EXPECT_EQ(returned, running);
    }

    this->harness.RunFrames(c.frames / 4);
    EXPECT_FLOAT_EQ(this->Alpha(), c.from + (c.to - c.from) * c.quarterShare);
    this->harness.RunFrames(c.frames - c.frames / 4 - 1);
    EXPECT_NE(this->Alpha(), c.to) << "ended a frame early";
    EXPECT_TRUE(Tweens::IsTweening(running));
    this->harness.RunFrames(1);
    EXPECT_FLOAT_EQ(this->Alpha(), c.to);
    EXPECT_FALSE(Tweens::IsTweening(running));
    this->harness.RunFrames(12);
    EXPECT_FLOAT_EQ(this->Alpha(), c.to);
  }
}

TYPED_TEST(BothFadersTest, FadeInThenFadeOutStartedFromItsCompletion) {
  this->fader->FadeOutImmediately();
  this->harness.RunFrames(1);
  std::vector<std::string> completions;
  const TweenId in = this->fader->FadeIn();
  Tween(in).OnComplete([&] {
    completions.push_back("in @" + std::to_string(Engine::Time::FrameCount()));
    // The finished fade is gone by now, so this one cancels nothing.
    Tween(this->fader->FadeOut()).OnComplete([&] {
      completions.push_back("out @" + std::to_string(Engine::Time::FrameCount()));
    });
  });

  // Frame 1 started the fade in; frame 13 ends it and starts the fade out.
  const std::vector<std::pair<int, float>> expected = {{4, 0.125f}, {7, 0.5f},    {10, 0.875f}, {12, 1 - 1 / 72.0f},
                                                       {13, 1},     {16, 0.875f}, {19, 0.5f},   {25, 0}};
  for (const auto& [frame, alpha] : expected) {
    this->harness.RunFrames(frame - static_cast<int>(Engine::Time::FrameCount()));
    EXPECT_FLOAT_EQ(this->Alpha(), alpha) << "frame " << frame;
  }
  EXPECT_EQ(completions, (std::vector<std::string>{"in @13", "out @25"}));
  EXPECT_FALSE(Tweens::IsTweening(this->fader->FadingTweenId()));
}

struct CancelCase {
  const char* name;
  int after;  // frames of the fade in (from 0.6 towards 1) before the second operation
  Op op;
  float value;
  float atThree;  // alpha three frames after the second operation
  float atTwelve;
};

const std::vector<CancelCase> kCancellers = {
    {"FadeOut at once", 0, Op::FadeOut, 0, 0.525f, 0},
    {"FadeOut halfway", 6, Op::FadeOut, 0, 0.7f, 0},
    {"FadeInToValue halfway", 6, Op::FadeInToValue, 0.9f, 0.8125f, 0.9f},
    {"FadeOutImmediately halfway", 6, Op::FadeOutImmediately, 0, 0, 0},
    {"FadeImmediatelyToValue halfway", 6, Op::FadeImmediatelyToValue, 0.3f, 0.3f, 0.3f},
};

TYPED_TEST(BothFadersTest, ANewFadeCancelsTheRunningOne) {
  this->harness.RunFrames(1);
  for (const CancelCase& c : kCancellers) {
    SCOPED_TRACE(c.name);
    this->fader->FadeImmediatelyToValue(0.6f);
    bool firstCompleted = false;
    const TweenId first = this->fader->FadeIn();
    Tween(first).OnComplete([&] { firstCompleted = true; });
    this->harness.RunFrames(c.after);

    Apply(*this->fader, c.op, 0, c.value);
    EXPECT_FALSE(Tweens::IsTweening(first));
    this->harness.RunFrames(3);
    EXPECT_FLOAT_EQ(this->Alpha(), c.atThree);
    this->harness.RunFrames(9);
    EXPECT_FLOAT_EQ(this->Alpha(), c.atTwelve);
    // Long past the end of the first fade, nothing has pulled the alpha back up.
    this->harness.RunFrames(12);
    EXPECT_FLOAT_EQ(this->Alpha(), c.atTwelve);
    EXPECT_FALSE(firstCompleted);
    EXPECT_EQ(Tweens::RunningCount(), 0u);
  }
}

TYPED_TEST(BothFadersTest, FindsTheControllerByItselfBeforeItsFirstFrame) {
  this->controller->fadingTime = 0.5f;
  EXPECT_EQ(this->fader->FadingTime(), 0);
  this->fader->FadeIn();
  EXPECT_FLOAT_EQ(this->fader->FadingTime(), 0.5f);
  this->harness.RunFrames(15);
  EXPECT_FLOAT_EQ(this->Alpha(), 0.5f);
  this->harness.RunFrames(15);
  EXPECT_FLOAT_EQ(this->Alpha(), 1);
}

TYPED_TEST(BothFadersTest, TakesTheFadingTimeOnItsFirstFrameAndAgainWhileItIsZero) {
  GameObject::Destroy(&this->controller->gameObject());
  this->harness.RunFrames(1);
  // A fader made before the scene's controller exists.
  this->MakeFaderBox();
  this->controller = GameObject::Create("LaterController")->AddComponent<typename TypeParam::Controller>();
  this->controller->fadingTime = 0;
  this->harness.RunFrames(1);
  EXPECT_EQ(this->fader->FadingTime(), 0);

  this->controller->fadingTime = 0.3f;
  this->fader->FadeOutImmediately();
  EXPECT_FLOAT_EQ(this->fader->FadingTime(), 0.3f);
  // Once set, the copy stays as it was.
  this->controller->fadingTime = 0.1f;
  this->fader->FadeIn();
  EXPECT_FLOAT_EQ(this->fader->FadingTime(), 0.3f);
}

TYPED_TEST(BothFadersTest, WithoutAControllerOnlyTheImmediateFadesWork) {
  GameObject::Destroy(&this->controller->gameObject());
  this->harness.RunFrames(1);
  this->fader->FadeImmediatelyToValue(0.4f);
  EXPECT_FLOAT_EQ(this->Alpha(), 0.4f);
  for (Op op : {Op::FadeIn, Op::FadeOut, Op::FadeInWithCustomTime, Op::FadeOutToValue}) {
    try {
      Apply(*this->fader, op, 0.2f, 0.5f);
      ADD_FAILURE() << "a timed fade without a controller went through";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), TypeParam::kMissingController);
    }
  }
  EXPECT_EQ(Tweens::RunningCount(), 0u);
}

TYPED_TEST(BothFadersTest, DestroyingTheObjectMidFadeEndsItWhereItWas) {
  auto* probe = GameObject::Create("Probe")->AddComponent<AlphaProbe<TypeParam>>(this->target);
  this->harness.RunFrames(1);
  bool completed = false;
  Tween(this->fader->FadeIn()).OnComplete([&] { completed = true; });
  Engine::Ref<typename TypeParam::Fader> faderRef(this->fader);
  this->harness.RunFrames(6);
  EXPECT_FLOAT_EQ(probe->last, 0.5f);

  GameObject::Destroy(this->box);
  this->harness.RunFrames(1);
  // Still standing in the frame of its destruction, and not moved on by the fade.
  EXPECT_FLOAT_EQ(probe->last, 0.5f);
  EXPECT_EQ(faderRef.Get(), nullptr);
  EXPECT_EQ(Tweens::RunningCount(), 0u);
  this->harness.RunFrames(20);
  EXPECT_FALSE(completed);
}

TYPED_TEST(BothFadersTest, DestroyingWhatItFadesMidFadeLeavesItAsItWas) {
  auto* probe = GameObject::Create("Probe")->AddComponent<AlphaProbe<TypeParam>>(this->target);
  this->harness.RunFrames(1);
  this->fader->FadeIn();
  this->harness.RunFrames(6);
  GameObject::Destroy(this->target);
  this->harness.RunFrames(1);
  EXPECT_FLOAT_EQ(probe->last, 0.5f);
  this->harness.RunFrames(20);

  // The fader is still there but has nothing left to fade.
  try {
    this->fader->FadeOut();
    ADD_FAILURE() << "a fade without its target went through";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), TypeParam::kMissingTarget);
  }
}

}  // namespace
}  // namespace FaderTest
