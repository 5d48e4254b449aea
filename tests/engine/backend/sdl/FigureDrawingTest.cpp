// Figures on the desktop: drawn from their current pose, so a playing animation moves
// them on the screen; shapes are filled (concave ones too) and outlined; the figure's
// colour tints and fades the whole figure.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/TempDir.h"

namespace {

using DesktopTest::Near;
using DesktopTest::PixelAt;
using DesktopTest::Rgb;
using Engine::GameObject;

// A yellow block that slides 600 units right in one second; a blue disc with a thick
// white outline; an L-shaped red polygon (its notch at the upper right is empty).
constexpr const char* kFigureJson = R"({
  "parts": [{"name": "root"}, {"name": "block", "parent": "root"}, {"name": "disc", "parent": "root", "y": 300},
            {"name": "ell", "parent": "root", "y": -300}],
  "slots": [{"name": "block", "part": "block", "attachment": "block"},
            {"name": "disc", "part": "disc", "attachment": "disc"},
            {"name": "ell", "part": "ell", "attachment": "ell"}],
  "attachments": {
    "block": {"block": {"type": "rectangle", "width": 200, "height": 100, "fill": "#ffff00"}},
    "disc": {"disc": {"type": "ellipse", "width": 200, "height": 200, "fill": "#0000ff", "outline": "#ffffff",
                      "outlineWidth": 40}},
    "ell": {"ell": {"type": "polygon", "points": [[-100, -100], [100, -100], [100, 0], [0, 0], [0, 100], [-100, 100]],
                    "fill": "#ff0000"}}
  },
  "animations": {
    "slide": {"duration": 1, "parts": {"block": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 600, "y": 0}]}}}
  }
})";

// Set by BuildFigureScene so that a test can reach the figure inside the running scene. It does
// not own the figure and is valid only while the fixture's app lives.
Engine::Figure* gFigure = nullptr;

// Registered by the fixture as a scene builder, so it runs anew for each test's app and points
// gFigure at the new figure.
void BuildFigureScene() {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Engine::RectTransform>();
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<Engine::CanvasScaler>();
  auto* o = GameObject::Create("Figure", canvas);
  auto* rt = o->AddComponent<Engine::RectTransform>();
  // With both anchors at (0, 0) the position counts from the canvas's lower left corner, with y
  // upwards. The block thus rests at (400, 540), the disc 300 higher at (400, 840) and the L at
  // (400, 240).
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = {400, 540};
  gFigure = o->AddComponent<Engine::Figure>(Engine::FigureData::Parse(kFigureJson, "test figure"));
}

// Canvas units to pixels of a 960 x 540 window.
Rgb At(SDL_Surface* s, float x, float y) {
  // Half a pixel per canvas unit, and y is turned over because surface rows count from the top:
  // (400, 840) becomes column 200, row 120. PixelAt checks no bounds, so x must stay from 0 to
  // below 1920 and y above 0 and up to 1080.
  return PixelAt(s, static_cast<int>(x * 0.5f), static_cast<int>(540 - y * 0.5f));
}

// Each test gets its own offscreen app with the figure scene started and one frame already run.
// The window size has to agree with the factor and the height in At.
class FigureDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene must be registered before Start asks for it by name.
    Engine::Scenes::Register("FigureTestScene", BuildFigureScene);
    app_ = std::make_unique<Engine::Sdl::DesktopApp>(DesktopTest::OffscreenOptions(960, 540));
    app_->Start("FigureTestScene");
    app_->StepBy(kFrame);
  }
  void TearDown() override {
    // The app goes first, then the pointer is cleared, so that no later test can pick up a figure
    // from a scene that has ended.
    app_.reset();
    gFigure = nullptr;
  }
  static constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;
  std::unique_ptr<Engine::Sdl::DesktopApp> app_;
};

TEST_F(FigureDrawingTest, ShapesAreFilledAndOutlined) {
  // The frame owns its surface, so it is kept in a variable for as long as pixels are read through
  // get().
  auto frame = app_->CaptureFrame();
  EXPECT_TRUE(Near(At(frame.get(), 400, 540), {255, 255, 0}));
  EXPECT_TRUE(Near(At(frame.get(), 400, 840), {0, 0, 255})) << "disc centre";
  // The outline is 40 wide and centred on the edge at radius 100, so it covers 80 to 120 from the
  // centre. The samples at 70, 90, 110 and 130 fall in the fill, the two halves of the outline and
  // the background.
  EXPECT_TRUE(Near(At(frame.get(), 400 + 70, 840), {0, 0, 255})) << "inside the outline";
  EXPECT_TRUE(Near(At(frame.get(), 400 + 90, 840), {255, 255, 255})) << "the inner half of the outline";
  EXPECT_TRUE(Near(At(frame.get(), 400 + 110, 840), {255, 255, 255})) << "the outer half of the outline";
  EXPECT_TRUE(Near(At(frame.get(), 400 + 130, 840), {0, 0, 0})) << "beyond the outline";
  EXPECT_TRUE(Near(At(frame.get(), 400 - 50, 240 - 50), {255, 0, 0})) << "the foot of the L";
  EXPECT_TRUE(Near(At(frame.get(), 400 - 50, 240 + 50), {255, 0, 0})) << "the stem of the L";
  // This point lies inside the square around the L but outside its corner points, so filling the
  // bounding box would paint it red.
  EXPECT_TRUE(Near(At(frame.get(), 400 + 50, 240 + 50), {0, 0, 0})) << "the notch of the L is empty";
}

TEST_F(FigureDrawingTest, APlayingAnimationMovesThePartOnTheScreen) {
  gFigure->GetState().SetAnimation(0, "slide", false);
  // Sixty steps of a sixtieth of a second cover the slide's one second. A few ticks lost to
  // rounding would not matter, as the block reaches 100 units to either side of its centre.
  for (int i = 0; i < 60; ++i) app_->StepBy(kFrame);
  auto frame = app_->CaptureFrame();
  // The block starts at 400 and moves 600, so its centre ends at 1000 and its left edge at 900,
  // well clear of the old place. An animation that began again at its end would fail both checks.
  EXPECT_TRUE(Near(At(frame.get(), 1000, 540), {255, 255, 0})) << "where the block slid to";
  EXPECT_TRUE(Near(At(frame.get(), 400, 540), {0, 0, 0})) << "where it was";
}

TEST_F(FigureDrawingTest, TheFiguresColourTintsAndFadesEverySlot) {
  gFigure->color = {1, 1, 1, 0.5f};
  // No step is run after the colour changes: capturing draws the figure with the colour it has
  // now.
  auto faded = app_->CaptureFrame();
  EXPECT_TRUE(Near(At(faded.get(), 400, 540), {128, 128, 0}));
  // Each part fades on its own: the fill shows through the faded outline's inner half.
  EXPECT_TRUE(Near(At(faded.get(), 400 + 70, 840), {0, 0, 128})) << "the faded fill";
  // The fill at half strength over black gives (0, 0, 128). White at half strength over that gives
  // 128 for red and green, and 128 + 64, about 191, for blue.
  EXPECT_TRUE(Near(At(faded.get(), 400 + 90, 840), {128, 128, 191})) << "the faded outline over the faded fill";
  EXPECT_TRUE(Near(At(faded.get(), 400 + 110, 840), {128, 128, 128})) << "the faded outline alone";
  gFigure->color = {0, 1, 1, 1};
  auto tinted = app_->CaptureFrame();
  // The tint multiplies channel by channel: yellow (1, 1, 0) times (0, 1, 1) leaves only green.
  EXPECT_TRUE(Near(At(tinted.get(), 400, 540), {0, 255, 0}));
}

// A picture attachment on a part turned upside down: the sprite's top half (red) shows
// at the bottom.
TEST(FigurePictureTest, PictureAttachmentsAreTexturesPlacedByTheirPart) {
  // Declared before the app and so destroyed after it, which keeps the picture's folder in place
  // for the app's whole life.
  TestSupport::TempDir dir;
  // The attachment names this picture as figures/test/badge, relative to the asset root and
  // without the extension.
  DesktopTest::WriteTwoTonePng(dir / "assets/figures/test/badge.png", 8, 8, {255, 0, 0}, {0, 0, 255});
  Engine::Scenes::Register("PictureScene", [] {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::CanvasScaler>();
    auto* o = GameObject::Create("Figure", canvas);
    auto* rt = o->AddComponent<Engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = {960, 540};
    // The part sits 100 to the right of the figure's 960, hence the centre at 1060. The half turn
    // is about the part's own origin, so it turns the picture over without moving it.
    o->AddComponent<Engine::Figure>(Engine::FigureData::Parse(R"({
      "parts": [{"name": "root"}, {"name": "flipped", "parent": "root", "x": 100, "rotation": 180}],
      "slots": [{"name": "badge", "part": "flipped", "attachment": "badge"}],
      "attachments": {"badge": {"badge": {"type": "image", "path": "figures/test/badge", "width": 400, "height": 400}}}
    })",
                                                              "picture figure"));
  });
  Engine::Sdl::DesktopApp app(DesktopTest::OffscreenOptions(960, 540));
  // The root has to be set before the scene starts, since the badge's path is resolved below it.
  Engine::Resources::SetRoots({dir / "assets"});
  app.Start("PictureScene");
  app.StepBy(Engine::kTicksPerSecond / 60);
  auto frame = app.CaptureFrame();
  // The badge is centred at (1060, 540) on the canvas, 400 units across.
  EXPECT_TRUE(Near(At(frame.get(), 1060, 540 + 120), {0, 0, 255})) << "the blue half, now on top";
  // Each half of the badge is 200 units high, so 120 from the centre is far from both the seam and
  // the edge, where stretching 8 pixels to 400 units could blend colours.
  EXPECT_TRUE(Near(At(frame.get(), 1060, 540 - 120), {255, 0, 0})) << "the red half, now below";
  // The badge ends 200 units from its centre, so 260 is background.
  EXPECT_TRUE(Near(At(frame.get(), 1060 + 260, 540), {0, 0, 0})) << "beside the badge";
}

}  // namespace
