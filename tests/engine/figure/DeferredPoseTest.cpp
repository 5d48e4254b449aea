// A figure poses when its pose is read, not every frame. Whatever it shows then must be
// exactly what a figure posed every frame shows, and a reference into the pose, once
// handed out, must follow every frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/figure/FigureFixture.h"

namespace {

using Engine::Figure;

std::string Exact(const char* label, std::initializer_list<float> values) {
  std::string out = label;
  char number[32];
  for (float v : values) {
    std::snprintf(number, sizeof number, " %a", static_cast<double>(v));
    out += number;
  }
  return out;
}

// What a reader sees of the pose by value: every placed attachment and the bounds,
// the floats written exactly.
std::vector<std::string> Placed(const Engine::Skeleton& skeleton) {
  std::vector<std::string> out;
  for (const auto& p : skeleton.Placements()) {
    const auto& t = p.transform;
    out.push_back(p.attachment->name +
                  Exact("", {t.a, t.b, t.c, t.d, t.x, t.y, p.color.r, p.color.g, p.color.b, p.color.a}));
  }
  const auto b = skeleton.Bounds();
  out.push_back(Exact("bounds", {b.x, b.y, b.width, b.height}));
  return out;
}

// Everything, through the references the skeleton hands out.
std::vector<std::string> Everything(const Engine::Skeleton& skeleton) {
  std::vector<std::string> out;
  for (int i = 0; i < skeleton.PartCount(); ++i) {
    const auto& p = skeleton.LocalPose(i);
    const auto& w = skeleton.WorldTransform(i);
    out.push_back(Exact("part", {p.x, p.y, p.rotation, p.scaleX, p.scaleY, w.a, w.b, w.c, w.d, w.x, w.y}));
  }
  for (int i = 0; i < skeleton.SlotCount(); ++i) {
    const auto& s = skeleton.GetSlot(i);
    const auto* a = s.GetAttachment();
    out.push_back((a ? a->name : "-") + Exact("", {s.color.r, s.color.g, s.color.b, s.color.a}));
  }
  return out;
}

class DeferredPoseTest : public testing::Test {
 protected:
  void Both(const std::function<void(Figure&)>& step) {
    step(*seldom);
    step(*always);
  }

  Engine::Headless::Harness harness;
  Figure* seldom = FigureTest::MakeFigure("Seldom");  // read by value now and then
  Figure* always = FigureTest::MakeFigure("Always");  // holds a reference into its pose
};

TEST_F(DeferredPoseTest, AFigureReadNowAndThenShowsWhatAFigurePosedEveryFrameShows) {
  const Engine::PartPose& held = always->GetSkeleton().LocalPose(0);
  (void)held;
  std::vector<std::string> seldomAtComplete, alwaysAtComplete;
  seldom->GetState().complete.Subscribe([&](Engine::TrackEntry& e) {
    seldomAtComplete.push_back(e.AnimationName());
    for (auto& line : Placed(seldom->GetSkeleton())) seldomAtComplete.push_back(line);
  });
  always->GetState().complete.Subscribe([&](Engine::TrackEntry& e) {
    alwaysAtComplete.push_back(e.AnimationName());
    for (auto& line : Placed(always->GetSkeleton())) alwaysAtComplete.push_back(line);
  });

  // Two layered tracks, the upper one fading the head and swapping its picture in.
  Both([](Figure& f) {
    f.GetState().SetAnimation(0, "walk", false);
    f.GetState().SetAnimation(1, "tap", false)->alpha = 0.7f;
  });
  harness.RunFrames(5);
  EXPECT_EQ(Placed(seldom->GetSkeleton()), Placed(always->GetSkeleton()));

  // A cross-fade, read in its middle, and an attachment swapped by code meanwhile.
  Both([](Figure& f) {
    f.GetState().SetAnimation(0, "idle", true);
    f.SetAttachment("badge", "star");
  });
  harness.RunFrames(3);
  EXPECT_EQ(Placed(seldom->GetSkeleton()), Placed(always->GetSkeleton()));

  // The picture that tap's timeline swapped in stays after its track is gone, through
  // frames whose pose nobody read.
  Both([](Figure& f) { f.GetState().ClearTrack(1); });
  harness.RunFrames(10);
  const auto afterClear = Placed(seldom->GetSkeleton());
  EXPECT_EQ(afterClear, Placed(always->GetSkeleton()));
  EXPECT_THAT(afterClear, testing::Contains(testing::StartsWith("picture ")));

  // Parts back to their setup pose without new world transforms: the world transforms
  // are still those of the last pose, which nobody had read.
  Both([](Figure& f) { f.GetState().SetAnimation(0, "nod", false); });
  harness.RunFrames(40);
  Both([](Figure& f) { f.GetSkeleton().SetPartsToSetupPose(); });
  EXPECT_EQ(Placed(seldom->GetSkeleton()), Placed(always->GetSkeleton()));

  // Handlers read the pose of the frame that raised them.
  Both([](Figure& f) {
    f.GetState().SetAnimation(0, "appear", false);
    f.GetState().AddAnimation(0, "idle", true);
  });
  harness.RunFrames(45);
  EXPECT_THAT(seldomAtComplete, testing::Contains("appear"));
  EXPECT_EQ(seldomAtComplete, alwaysAtComplete);
  EXPECT_EQ(Everything(seldom->GetSkeleton()), Everything(always->GetSkeleton()));
}

TEST_F(DeferredPoseTest, AReferenceHandedOutFollowsEveryFrame) {
  const Engine::Slot* head = always->FindSlot("head");
  const Engine::Affine2D& body = seldom->GetSkeleton().WorldTransform(seldom->Data().FindPart("body"));

  Both([](Figure& f) {
    f.GetState().SetAnimation(0, "walk", false);
    f.GetState().SetAnimation(1, "tap", false);
  });
  harness.RunFrames(6);
  EXPECT_NEAR(head->color.a, 0.5f, 1e-4);
  EXPECT_NEAR(body.x, 10, 1e-4);
  harness.RunFrames(9);
  EXPECT_EQ(head->color.a, 0);
  EXPECT_NEAR(body.x, 25, 1e-4);
}

}  // namespace
