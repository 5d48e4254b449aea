// The software renderer's fast drawing (shapes kept in textures, pictures copied at their
// drawn size and colour, opaque parts unblended, veils blended a row at a time) shows the
// same picture as drawing every graphic as it comes (triangles, scaled and tinted
// copies). Each scene is posed at a fixed time and drawn both ways into the same window;
// the frames must agree at a grid of points across the screen, away from sharp edges,
// which may land a pixel over: a point agrees when the other frame has its colour
// within a pixel of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "DesktopTestSupport.h"
#include "engine/backend/sdl/CanvasRenderer.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneList.h"
#include "shell/StateControllerScript.h"
#include "support/TempDir.h"

namespace {

using DesktopTest::PixelAt;
using DesktopTest::Rgb;
using Engine::GameObject;
using Engine::Vec2;

constexpr int kWidth = 1280, kHeight = 720;

// Shapes of every kind: a rounded box with an outline, a turned disc, a mirrored and
// stretched part, a see-through polygon with a see-through outline.
constexpr const char* kShapesJson = R"({
  "parts": [{"name": "root"}, {"name": "box", "parent": "root"},
            {"name": "disc", "parent": "root", "x": 300, "rotation": 30},
            {"name": "mirror", "parent": "root", "x": -300, "scaleX": -1.5, "scaleY": 0.8},
            {"name": "star", "parent": "root", "y": -250, "rotation": 12}],
  "slots": [{"name": "box", "part": "box", "attachment": "box"},
            {"name": "disc", "part": "disc", "attachment": "disc"},
            {"name": "mirror", "part": "mirror", "attachment": "mirror"},
            {"name": "star", "part": "star", "attachment": "star"}],
  "attachments": {
    "box": {"box": {"type": "rectangle", "width": 360, "height": 220, "cornerRadius": 40, "fill": "#eef8ff",
                    "outline": "#2a7fc9", "outlineWidth": 12}},
    "disc": {"disc": {"type": "ellipse", "width": 180, "height": 120, "fill": "#ffcc00", "outline": "#ffffffb3",
                      "outlineWidth": 10}},
    "mirror": {"mirror": {"type": "polygon", "points": [[-60, -60], [80, -40], [20, 70]], "fill": "#33aa55"}},
    "star": {"star": {"type": "polygon", "points": [[0, 90], [25, 25], [90, 0], [25, -25], [0, -90], [-25, -25],
                                                    [-90, 0], [-25, 25]], "fill": "#ff000080", "outline": "#00000080",
                      "outlineWidth": 6}}
  }
})";

std::filesystem::path gAssets;

GameObject* Box(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
  auto* o = GameObject::Create(name, parent);
  auto* rt = o->AddComponent<Engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = centre;
  rt->sizeDelta = size;
  return o;
}

// Pictures of every kind the drawing meets: scaled, tinted, faded by a group, turned,
// filled radially and across, text, a veil over part of the screen, and the shapes.
void BuildPicturesScene() {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Engine::RectTransform>();
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<Engine::CanvasScaler>();
  auto* background = GameObject::Create("Background", canvas);
  background->AddComponent<Engine::RectTransform>()->StretchOverParent();
  background->AddComponent<Engine::Image>()->color = {0.55f, 0.8f, 0.96f};
  const auto picture = [&](const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
    auto* image = Box(name, parent, centre, size)->AddComponent<Engine::Image>();
    image->sprite = "pictures/round";
    return image;
  };
  picture("Scaled", canvas, {200, 850}, {300, 300});
  picture("Tinted", canvas, {550, 850}, {250, 250})->color = {1, 0.5f, 0.2f};
  auto* group = Box("Group", canvas, {900, 850}, {250, 250});
  group->AddComponent<Engine::CanvasGroup>()->alpha = 0.6f;
  picture("Faded", group, {125, 125}, {250, 250});
  picture("Turned", canvas, {1250, 850}, {250, 250})->gameObject().transform.localRotation = 25;
  auto* radial = picture("Radial", canvas, {1600, 850}, {280, 280});
  radial->type = Engine::Image::Type::Filled;
  radial->fillAmount = 0.62f;
  auto* across = picture("Across", canvas, {200, 450}, {300, 300});
  across->type = Engine::Image::Type::Filled;
  across->fillMethod = Engine::Image::FillMethod::Horizontal;
  across->fillAmount = 0.4f;
  auto* text = Box("Text", canvas, {600, 450}, {500, 160})->AddComponent<Engine::Text>();
  text->text = "Fly over the hills";
  text->fontSize = 64;
  text->color = {0.1f, 0.2f, 0.6f};
  auto* shapes = Box("Shapes", canvas, {1350, 400}, {100, 100});
  shapes->AddComponent<Engine::Figure>(Engine::FigureData::Parse(kShapesJson, "shapes"));
  auto* veil = Box("Veil", canvas, {960, 150}, {1920, 300})->AddComponent<Engine::Image>();
  veil->color = {0, 0, 0, 0.45f};
}

// A picture with a round edge that fades out, in colours that run across it.
void WriteRoundPicture(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 96, 96, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      const int d2 = (x - 48) * (x - 48) + (y - 48) * (y - 48);
      p[0] = static_cast<std::uint8_t>(x * 2 + 40);
      p[1] = static_cast<std::uint8_t>(y * 2 + 20);
      p[2] = 160;
      p[3] = static_cast<std::uint8_t>(d2 < 40 * 40 ? 255 : d2 < 46 * 46 ? 128 : 0);
    }
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

std::optional<std::filesystem::path> SpriteFile(const std::string& path) {
  auto sprite = Engine::Resources::Load<Engine::Sprite>(path);
  if (!sprite) return std::nullopt;
  return sprite->File();
}

// Where a frame changes colour sharply (an edge), a pixel's colour depends on where
// within the pixel the edge falls, and two ways of drawing may place it a pixel apart.
bool OnAnEdge(SDL_Surface* s, int x, int y) {
  int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const Rgb c = PixelAt(s, std::clamp(x + dx, 0, s->w - 1), std::clamp(y + dy, 0, s->h - 1));
      const int v[3] = {c.r, c.g, c.b};
      for (int k = 0; k < 3; ++k) {
        low[k] = std::min(low[k], v[k]);
        high[k] = std::max(high[k], v[k]);
      }
    }
  return high[0] - low[0] > 24 || high[1] - low[1] > 24 || high[2] - low[2] > 24;
}

// A point agrees when the other frame has its colour, within `tolerance`, at it or at
// one of its neighbours.
bool AgreesNear(SDL_Surface* fast, SDL_Surface* plain, int x, int y, int tolerance) {
  const Rgb want = PixelAt(fast, x, y);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int px = std::clamp(x + dx, 0, plain->w - 1), py = std::clamp(y + dy, 0, plain->h - 1);
      const Rgb got = PixelAt(plain, px, py);
      if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
          std::abs(got.b - want.b) <= tolerance)
        return true;
    }
  return false;
}

class SoftwareDrawingTest : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    Tarnvale::Scenes::RegisterScenes();
    Engine::Scenes::Register("PicturesScene", BuildPicturesScene);
  }
};

TEST_P(SoftwareDrawingTest, FastDrawingShowsWhatPlainDrawingShows) {
  TestSupport::TempDir dir;
  WriteRoundPicture(dir / "pictures/round.png");
  const std::string scene = GetParam();
  Engine::Sdl::DesktopApp app(DesktopTest::OffscreenOptions(kWidth, kHeight));
  ASSERT_TRUE(app.GetWindow().IsSoftware());
  // The app's own pictures, and the test's.
  auto roots = Engine::Resources::Roots();
  roots.push_back(dir.Path());
  Engine::Resources::SetRoots(roots);
  Engine::Prefs::SetInt(Tarnvale::StateControllerScript::FREE_MODE_TUTORIAL, 1);
  app.Start(scene);
  // Posed at a fixed time: a second and a half into the scene, at exactly 60 Hz.
  for (int i = 0; i < 90; ++i) app.StepBy(Engine::kTicksPerSecond / 60);

  // Copies are kept from the second frame that asks for them; the third shows them.
  Engine::Sdl::SurfaceHandle fast;
  for (int i = 0; i < 3; ++i) fast = app.CaptureFrame();
  SDL_Renderer* renderer = app.GetWindow().Renderer();
  Engine::Sdl::TextureCache textures(renderer, SpriteFile);
  Engine::Sdl::CanvasRenderer plainDrawing(renderer, textures, app.Fonts(), /*software=*/false);
  app.GetWindow().Clear(Engine::Color::Black());
  plainDrawing.DrawAll(kWidth, kHeight);
  const Engine::Sdl::SurfaceHandle plain = Engine::Sdl::Screenshot::Read(renderer);

  constexpr int kColumns = 64, kRows = 36, kTolerance = 6;
  int disagreements = 0, compared = 0;
  std::ostringstream where;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int x = (2 * column + 1) * kWidth / (2 * kColumns), y = (2 * row + 1) * kHeight / (2 * kRows);
      if (OnAnEdge(plain.get(), x, y)) continue;
      ++compared;
      if (AgreesNear(fast.get(), plain.get(), x, y, kTolerance)) continue;
      if (++disagreements <= 5)
        where << " (" << x << ", " << y << "): " << PixelAt(fast.get(), x, y) << " drawn fast, "
              << PixelAt(plain.get(), x, y) << " plainly;";
    }
  EXPECT_EQ(disagreements, 0) << "of " << compared << " points in " << scene << ":" << where.str();
  // Most of the screen is away from edges: the check looks at the picture, not at a few
  // points that happened to be flat.
  EXPECT_GT(compared, kColumns * kRows * 3 / 4) << scene;
}

// The software renderer draws a frame again only where it changed since the last one
// (the rest of the window keeps its pixels), from a backdrop of what lies under the
// change, and shares the parts out among threads. Frame after frame, what it leaves on
// the window must be what drawing the whole frame on one thread shows, to the pixel: a
// second drawing, made whole every frame with caches of its own asked for the same
// things, draws each frame over the first one's and the two are compared.
class FrameByFrameDrawingTest : public SoftwareDrawingTest {};

TEST_P(FrameByFrameDrawingTest, AFrameDrawnWhereItChangedIsTheWholeFrame) {
  constexpr int kW = 640, kH = 360, kFrames = 90;
  TestSupport::TempDir dir;
  WriteRoundPicture(dir / "pictures/round.png");
  const std::string scene = GetParam();
  Engine::Sdl::DesktopApp app(DesktopTest::OffscreenOptions(kW, kH));
  auto roots = Engine::Resources::Roots();
  roots.push_back(dir.Path());
  Engine::Resources::SetRoots(roots);
  SDL_Renderer* renderer = app.GetWindow().Renderer();
  Engine::Sdl::TextureCache textures(renderer, SpriteFile, /*keepPixels=*/true);
  Engine::Sdl::CanvasRenderer whole(renderer, textures, app.Fonts(), /*software=*/true);
  // The app's drawing shares parts of a frame out among threads; this one draws alone.
  whole.UseThreads(false);
  app.Start(scene);
  long long redrawn = 0;
  int mismatches = 0;
  std::ostringstream where;
  for (int frame = 0; frame < kFrames && mismatches < 3; ++frame) {
    app.StepBy(Engine::kTicksPerSecond / 60);
    if (frame > 0) redrawn += app.Canvases().LastFrame().redrawnPixels;
    const Engine::Sdl::SurfaceHandle drawn = Engine::Sdl::Screenshot::Read(renderer);
    whole.RedrawWhole();
    whole.DrawAll(kW, kH);
    const Engine::Sdl::SurfaceHandle full = Engine::Sdl::Screenshot::Read(renderer);
    int differing = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const Rgb a = PixelAt(drawn.get(), x, y), b = PixelAt(full.get(), x, y);
        if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
        if (differing++ == 0)
          where << " frame " << frame << " (" << x << ", " << y << "): " << a << " kept, " << b << " whole;";
      }
    if (differing > 0) {
      ++mismatches;
      where << " " << differing << " pixels differ;";
    }
  }
  EXPECT_EQ(mismatches, 0) << scene << ":" << where.str();
  // The frames after the first were drawn in part.
  EXPECT_LT(redrawn, static_cast<long long>(kFrames - 1) * kW * kH) << scene;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SoftwareDrawingTest,
                         ::testing::Values("PicturesScene", "Gallery", "PopupDemo", "ControllerDemo", "FreeMode",
                                           "SequenceMode"));
INSTANTIATE_TEST_SUITE_P(Scenes, FrameByFrameDrawingTest,
                         ::testing::Values("PicturesScene", "Gallery", "PopupDemo", "ControllerDemo", "FreeMode",
                                           "SequenceMode", "SplashScene", "PuzzleLevelMenu", "PuzzleSceneSmall"));

}  // namespace
