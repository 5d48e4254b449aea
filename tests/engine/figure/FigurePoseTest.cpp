// What the tracks do to the pose: curves, mixing, alpha, track layering, slot colours
// and attachments, world transforms and bounds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/Harness.h"
#include "engine/figure/FigureFixture.h"

using testing::ElementsAre;

namespace {

class FigurePoseTest : public testing::Test {
 protected:
  const Engine::PartPose& Pose(const char* part) const {
    return figure->GetSkeleton().LocalPose(figure->Data().FindPart(part));
  }
  const Engine::Slot& SlotNamed(const char* name) const { return *figure->FindSlot(name); }
  std::string ShownIn(const char* slot) const {
    const Engine::Attachment* a = SlotNamed(slot).GetAttachment();
    return a ? a->name : "";
  }

  Engine::Headless::Harness harness;
  Engine::Figure* figure = FigureTest::MakeFigure();
  Engine::AnimationState& state = figure->GetState();
};

TEST_F(FigurePoseTest, SetupPosePlacesEveryAttachmentAndBoundsThem) {
  const Engine::Skeleton& skeleton = figure->GetSkeleton();
  const Engine::Affine2D& head = skeleton.WorldTransform(figure->Data().FindPart("head"));
  EXPECT_FLOAT_EQ(head.x, 5);
  EXPECT_FLOAT_EQ(head.y, 30);
  EXPECT_NEAR(head.RotationDegrees(), 90, 1e-4);

  auto placed = skeleton.Placements();
  ASSERT_EQ(placed.size(), 2u);  // the badge shows nothing
  EXPECT_EQ(placed[0].attachment->name, "box");
  EXPECT_EQ(placed[1].attachment->name, "round");
  EXPECT_FLOAT_EQ(placed[1].color.a, 128.0f / 255.0f);

  // box: x -20..20, y 0..20; the ellipse (20 x 10, outline 2) turned upright at (5, 30).
  auto bounds = skeleton.Bounds();
  EXPECT_NEAR(bounds.x, -20, 1e-4);
  EXPECT_NEAR(bounds.y, 0, 1e-4);
  EXPECT_NEAR(bounds.width, 40, 1e-4);
  EXPECT_NEAR(bounds.height, 41, 1e-4);

  // The star (offset 2 along the head, whose x axis points up) reaches y 42.
  figure->SetAttachment("badge", "star");
  EXPECT_NEAR(figure->GetSkeleton().Bounds().height, 42, 1e-4);
  const Engine::Vec2 tip = figure->GetSkeleton().Placements()[2].transform.Apply({10, 0});
  EXPECT_NEAR(tip.x, 5, 1e-4);
  EXPECT_NEAR(tip.y, 42, 1e-4);
}

// A slot keyed in colour and in alpha shows the colour faded by the alpha, whichever of
// the two its animation lists first.
TEST_F(FigurePoseTest, AnAlphaTimelineFadesTheColourTimelineOfItsSlot) {
  for (const char* lines : {R"("color": [{"time": 0, "color": "#ff8000"}], "alpha": [{"time": 0, "alpha": 0.25}])",
                            R"("alpha": [{"time": 0, "alpha": 0.25}], "color": [{"time": 0, "color": "#ff8000"}])"}) {
    SCOPED_TRACE(lines);
    const std::string json = std::string(R"({"parts": [{"name": "root"}],
      "slots": [{"name": "glow", "part": "root", "attachment": "disc"}],
      "attachments": {"glow": {"disc": {"type": "ellipse", "width": 10, "height": 10, "fill": "#ffffff"}}},
      "animations": {"burn": {"duration": 1, "slots": {"glow": {)") +
                             lines + "}}}}}";
    auto* glow =
        Engine::GameObject::Create("Glow")->AddComponent<Engine::Figure>(Engine::FigureData::Parse(json, "glow.json"));
    glow->GetState().SetAnimation(0, "burn", true);
    harness.RunFrames(1);
    const Engine::Color shown = glow->FindSlot("glow")->color;
    EXPECT_FLOAT_EQ(shown.r, 1);
    EXPECT_NEAR(shown.g, 128.0f / 255.0f, 1e-4);
    EXPECT_FLOAT_EQ(shown.a, 0.25f);
  }
}

struct CurveCase {
  int frame;
  float headRotation;
};

class NodCurveTest : public FigurePoseTest, public testing::WithParamInterface<CurveCase> {};

// nod: stepped 0 until 0.5 s, then eased in from 30 to 60 degrees over the head's 90.
TEST_P(NodCurveTest, FollowsTheKeyCurves) {
  state.SetAnimation(0, "nod", false);
  harness.RunFrames(GetParam().frame);
  EXPECT_NEAR(Pose("head").rotation, GetParam().headRotation, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Frames, NodCurveTest,
                         testing::Values(CurveCase{1, 90}, CurveCase{29, 90}, CurveCase{30, 120}, CurveCase{45, 127.5f},
                                         CurveCase{60, 150}, CurveCase{90, 150}));

TEST_F(FigurePoseTest, LinearKeysAndTheLastPoseHeld) {
  auto walk = state.SetAnimation(0, "walk", false);
  harness.RunFrames(15);
  EXPECT_FLOAT_EQ(Pose("body").x, 25);
  EXPECT_FLOAT_EQ(Pose("body").y, 10);  // setup y plus walk's offset 0
  harness.RunFrames(75);
  EXPECT_FLOAT_EQ(Pose("body").x, 100);
  EXPECT_EQ(state.GetCurrent(0), walk);
}

TEST_F(FigurePoseTest, ANewEntryCrossFadesFromTheOldOneOverItsMix) {
  state.SetAnimation(0, "walk", false);
  harness.RunFrames(30);
  auto walk = state.GetCurrent(0);
  std::vector<std::string> walkEvents;
  walk->event.Subscribe([&](Engine::TrackEntry&, const Engine::FigureEvent& e) { walkEvents.push_back(e.name); });
  auto idle = state.SetAnimation(0, "idle", true);  // the pair walk -> idle mixes over 0.2 s
  EXPECT_NEAR(idle->mixDuration, 0.2, 1e-6);
  EXPECT_EQ(idle->MixingFrom(), walk.get());

  // After 0.1 s: walk (at x 60, y 10) and idle (x 0, y 12) half each.
  harness.RunFrames(6);
  EXPECT_NEAR(Pose("body").x, 30, 1e-3);
  EXPECT_NEAR(Pose("body").y, 11, 1e-3);
  harness.RunFrames(6);
  EXPECT_EQ(idle->MixingFrom(), nullptr);
  EXPECT_NEAR(Pose("body").x, 0, 1e-4);
  EXPECT_NEAR(Pose("body").y, 14, 1e-3);
  EXPECT_TRUE(walkEvents.empty());  // walk had ended: its later events are not raised

  // With the mix taken off, the change is immediate.
  auto walkAgain = state.SetAnimation(0, "walk", false);
  walkAgain->mixDuration = 0;
  harness.RunFrames(6);
  EXPECT_NEAR(Pose("body").x, 10, 1e-3);
  EXPECT_NEAR(Pose("body").y, 10, 1e-4);
}

TEST_F(FigurePoseTest, TracksLayerInOrderWeightedByAlpha) {
  state.SetAnimation(0, "walk", false);
  auto overlay = state.SetAnimation(1, "idle", true);
  overlay->alpha = 0.5f;
  harness.RunFrames(15);
  // walk gives (25, 10); idle alone would give (0, 15); half of it over walk:
  EXPECT_NEAR(Pose("body").x, 12.5f, 1e-4);
  EXPECT_NEAR(Pose("body").y, 12.5f, 1e-4);
  overlay->alpha = 0;
  harness.RunFrames(15);
  EXPECT_NEAR(Pose("body").x, 50, 1e-4);
  EXPECT_NEAR(Pose("body").y, 10, 1e-4);
}

TEST_F(FigurePoseTest, SlotTimelinesFadeAndSwapAttachments) {
  state.SetAnimation(0, "tap", false);
  harness.RunFrames(6);
  EXPECT_EQ(ShownIn("head"), "picture");
  EXPECT_NEAR(SlotNamed("head").color.a, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(SlotNamed("head").color.r, 1);  // an alpha timeline leaves the colour

  harness.RunFrames(6);  // fully transparent: no longer placed nor bounded
  EXPECT_EQ(figure->GetSkeleton().Placements().size(), 1u);
  EXPECT_NEAR(figure->GetSkeleton().Bounds().height, 20, 1e-4);

  // Without tracks the colour is the setup one again; the attachment stays until the
  // figure is set to its setup pose.
  state.ClearTracks();
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(SlotNamed("head").color.a, 128.0f / 255.0f);
  EXPECT_EQ(ShownIn("head"), "picture");
  figure->SetToSetupPose();
  EXPECT_EQ(ShownIn("head"), "round");
}

TEST_F(FigurePoseTest, AnEntryBehindAnEmptyOneFadesInFromTheSetupPose) {
  state.SetEmptyAnimation(0, 0);
  auto walk = state.AddAnimation(0, "walk", false);
  walk->mixDuration = 0.5;
  harness.RunFrames(15);  // walk at 0.25 s (x 25), mixed in by half
  EXPECT_NEAR(Pose("body").x, 12.5f, 1e-3);
  harness.RunFrames(15);  // at 0.5 s fully in
  EXPECT_NEAR(Pose("body").x, 50, 1e-3);
  EXPECT_EQ(walk->MixingFrom(), nullptr);
}

}  // namespace
