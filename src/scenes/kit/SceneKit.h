// The small UI kit the scene builders share: a canvas with its scaler, and placed
// labels, images, boxes and figures with the looks of the app (see Palette.h for the
// colours, Placement.h for where things go). Each Add... makes one child object of
// `parent`, named `name`, and returns its component so the builder can wire it.
//
// What the kit draws is decoration unless asked: it is no raycast target, because the
// topmost target under a finger takes the tap even when nothing answers it, and a label
// over a button must not swallow the button's taps. Whatever the child presses says
// `.raycastTarget = true`.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Placement.h"

namespace Engine {
class Figure;
class FigureData;
class GameObject;
}  // namespace Engine

namespace Tarnvale {
class TextControllerScript;
}

namespace Tarnvale::Scenes {

// How a canvas laid out on the 1920 x 1080 reference follows the screen's shape: keeping
// the reference width across the screen, the reference height, or halfway between.
inline constexpr float MATCH_WIDTH = 0;
inline constexpr float MATCH_HEIGHT = 1;
inline constexpr float MATCH_BETWEEN = 0.5f;

struct CanvasOptions {
  // Root canvases draw, and take hits, in this order: higher over lower.
  int sortingOrder = 0;
  float matchWidthOrHeight = MATCH_BETWEEN;
  // Instead of a match: the whole reference rectangle on every screen, with more room
  // along the side the screen has to spare (above and below it on a tablet, beside it
  // on a long phone), so that a layout made for 16:9 is never cut.
  bool expand = false;
};

// A root canvas with its scaler, at the scene root.
Engine::GameObject* MakeCanvas(const std::string& name, const CanvasOptions& options = {});

struct LabelStyle {
  int fontSize = 40;
  Engine::Color color = Palette::INK;
  Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter;
  // Above 0: best fit, the largest size from this up to fontSize at which the text fits.
  int minFontSize = 0;
  bool upperCase = false;
  float lineSpacing = 1;
  bool raycastTarget = false;
};

// A text key of the app ("G01") and the controller that reads it in the current
// language. A scene's controller is reached through its object while the scene is
// built: its singleton is set only once the scene's objects wake.
struct Localized {
  TextControllerScript& texts;
  std::string key;
};

Engine::Text* AddLabel(Engine::GameObject* parent, const std::string& name, const Placement& at,
                       const std::string& text, const LabelStyle& style = {});
Engine::Text* AddLabel(Engine::GameObject* parent, const std::string& name, const Placement& at, const Localized& text,
                       const LabelStyle& style = {});

// How a filled image shows part of its sprite (a loading ring: Radial360, amount 0).
struct Fill {
  Engine::Image::FillMethod method = Engine::Image::FillMethod::Radial360;
  float amount = 1;
  int origin = 0;  // a value of the method's origin enum of Engine::Image
  bool clockwise = true;
};

struct ImageStyle {
  std::string sprite{};  // resource path; none: the rectangle filled with `color`
  Engine::Color color = Palette::WHITE;
  bool raycastTarget = false;
  bool preserveAspect = false;
  std::optional<Fill> fill{};
};

Engine::Image* AddImage(Engine::GameObject* parent, const std::string& name, const Placement& at,
                        const ImageStyle& style);
// A plain rectangle of one colour: a background, a panel, a band of ground.
Engine::Image* AddBox(Engine::GameObject* parent, const std::string& name, const Placement& at, Engine::Color color);
// A rectangle that takes the taps and drops on it and draws nothing: where a button or
// a drop area lies over the figure that shows it.
Engine::Image* AddHitArea(Engine::GameObject* parent, const std::string& name, const Placement& at);

struct FigureStyle {
  // Played on track 0 from the first frame; none: the figure stands in its setup pose.
  std::string animation{};
  bool loop = true;
  Engine::Color color = Palette::WHITE;
  bool raycastTarget = false;
};

// The figure data at `path`; throws "Figure <path> not found." when there is none.
std::shared_ptr<const Engine::FigureData> LoadFigure(const std::string& path);

Engine::Figure* AddFigure(Engine::GameObject* parent, const std::string& name, const Placement& at,
                          const std::string& figurePath, const FigureStyle& style = {});
Engine::Figure* AddFigure(Engine::GameObject* parent, const std::string& name, const Placement& at,
                          std::shared_ptr<const Engine::FigureData> data, const FigureStyle& style = {});

}  // namespace Tarnvale::Scenes
