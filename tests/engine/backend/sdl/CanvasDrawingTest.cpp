// What the desktop app draws: a small scene drawn offscreen and written to a PNG by the
// app's own screenshot option, then read back and checked at known points: a sprite
// (the right way up), a tinted plain image, a group faded to half, a text and a filled
// image, all scaled from the 1920 x 1080 canvas to a 960 x 540 window.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

namespace {

using DesktopTest::Near;
using DesktopTest::PixelAt;
using DesktopTest::Rgb;
using Engine::GameObject;
using Engine::Vec2;

constexpr Rgb kBackground{40, 40, 40};

// A box placed by its lower-left corner on the canvas, in canvas units.
GameObject* Box(const std::string& name, GameObject* parent, Vec2 lowerLeft, Vec2 size) {
  auto* o = GameObject::Create(name, parent);
  auto* rt = o->AddComponent<Engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0, 0};
  rt->anchoredPosition = lowerLeft;
  rt->sizeDelta = size;
  return o;
}

void BuildTestScene() {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Engine::RectTransform>();
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<Engine::CanvasScaler>();

  auto* background = GameObject::Create("Background", canvas);
  background->AddComponent<Engine::RectTransform>()->StretchOverParent();
  background->AddComponent<Engine::Image>()->color = {40 / 255.0f, 40 / 255.0f, 40 / 255.0f};

  Box("Sprite", canvas, {100, 100}, {400, 400})->AddComponent<Engine::Image>()->sprite = "pictures/two-tone";
  Box("Tinted", canvas, {600, 100}, {200, 200})->AddComponent<Engine::Image>()->color = {1, 0.5f, 0};

  auto* group = Box("Group", canvas, {1000, 100}, {200, 200});
  group->AddComponent<Engine::CanvasGroup>()->alpha = 0.5f;
  auto* faded = GameObject::Create("Faded", group);
  faded->AddComponent<Engine::RectTransform>()->StretchOverParent();
  faded->AddComponent<Engine::Image>()->color = {0, 1, 0};

  auto* fill = Box("Fill", canvas, {1300, 100}, {400, 200})->AddComponent<Engine::Image>();
  fill->color = {1, 0, 1};
  fill->type = Engine::Image::Type::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 0.5f;

  auto* text = Box("Text", canvas, {100, 700}, {1000, 200})->AddComponent<Engine::Text>();
  text->text = "HELLO";
  text->fontSize = 120;
  text->alignment = Engine::TextAnchor::MiddleLeft;
  text->color = Engine::Color::White();
}

// Canvas units to window pixels (scale 0.5, y from the top).
int X(float canvasX) { return static_cast<int>(canvasX * 0.5f); }
int Y(float canvasY) { return static_cast<int>(540 - canvasY * 0.5f); }

bool IsBright(const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; }

int BrightPixels(SDL_Surface* s, float x0, float y0, float x1, float y1) {
  int count = 0;
  for (int y = Y(y1); y < Y(y0); ++y)
    for (int x = X(x0); x < X(x1); ++x) count += IsBright(PixelAt(s, x, y)) ? 1 : 0;
  return count;
}

TEST(CanvasDrawingTest, ScreenshotOfATestSceneShowsEveryGraphicWhereTheCanvasPutsIt) {
  TestSupport::TempDir dir;
  DesktopTest::WriteTwoTonePng(dir / "assets/pictures/two-tone.png", 8, 8, {255, 0, 0}, {0, 0, 255});
  Engine::Scenes::Register("DesktopTestScene", BuildTestScene);
  const std::filesystem::path shot = dir / "shot.png";

  auto options = DesktopTest::OffscreenOptions(960, 540);
  options.screenshot = shot.string();
  options.screenshotAfter = 0.05;
  {
    Engine::Sdl::DesktopApp app(options);
    Engine::Resources::SetRoots({dir / "assets"});
    app.Start("DesktopTestScene");
    ASSERT_EQ(app.Run(), 0);
  }

  ASSERT_TRUE(std::filesystem::exists(shot));
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(shot.c_str()), SDL_FreeSurface);
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  ASSERT_EQ(s->w, 960);
  ASSERT_EQ(s->h, 540);

  EXPECT_TRUE(Near(PixelAt(s.get(), 5, 5), kBackground));
  // The sprite's top half is red, its bottom half blue.
  EXPECT_TRUE(Near(PixelAt(s.get(), X(300), Y(450)), {255, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(s.get(), X(300), Y(150)), {0, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(s.get(), X(80), Y(300)), kBackground)) << "left of the sprite";
  EXPECT_TRUE(Near(PixelAt(s.get(), X(700), Y(200)), {255, 128, 0}));
  // Half of the green over the background.
  EXPECT_TRUE(Near(PixelAt(s.get(), X(1100), Y(200)), {20, 148, 20}));
  // The fill shows the left half only.
  EXPECT_TRUE(Near(PixelAt(s.get(), X(1400), Y(200)), {255, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(s.get(), X(1600), Y(200)), kBackground));
  // The text is drawn, on the left of its box, and nowhere else.
  EXPECT_GT(BrightPixels(s.get(), 100, 700, 700, 900), 500);
  EXPECT_EQ(BrightPixels(s.get(), 700, 700, 1100, 900), 0);
  EXPECT_EQ(BrightPixels(s.get(), 100, 920, 1100, 1060), 0);
}

}  // namespace
