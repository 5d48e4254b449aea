#include "app/screens/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "input/AbstractDraggableScript.h"
#include "input/ClickableObjectScript.h"

namespace Tarnvale::Screens {
namespace {

using Engine::GameObject;
using Engine::Graphic;
using Engine::Rect;
using Engine::Vec2;

// Drawn this faintly, a thing is not there for the child.
constexpr float kSeen = 0.05f;
// Pixels that rounding may put a rectangle past an edge or into its neighbour.
constexpr float kSlack = 1;
// Lines are as tall as the font's line height; the letters fill less, so two lines
// whose boxes just touch do not overlap on the screen.
constexpr float kLineInk = 0.8f;

float Right(const Rect& r) { return r.x + r.width; }
float Top(const Rect& r) { return r.y + r.height; }

Rect Bounds(const Vec2* points, int count) {
  float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, points[i].x);
    x1 = std::max(x1, points[i].x);
    y0 = std::min(y0, points[i].y);
    y1 = std::max(y1, points[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Union(const Rect& a, const Rect& b) {
  const Vec2 corners[] = {{a.x, a.y}, {Right(a), Top(a)}, {b.x, b.y}, {Right(b), Top(b)}};
  return Bounds(corners, 4);
}

// How far two rectangles reach into each other, along each axis (negative: apart).
Vec2 Overlap(const Rect& a, const Rect& b) {
  return {std::min(Right(a), Right(b)) - std::max(a.x, b.x), std::min(Top(a), Top(b)) - std::max(a.y, b.y)};
}
bool Overlaps(const Rect& a, const Rect& b) {
  const Vec2 o = Overlap(a, b);
  return o.x > kSlack && o.y > kSlack;
}

std::string Describe(const Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)-(%.0f, %.0f)", r.x, r.y, Right(r), Top(r));
  return text;
}

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 60;
  std::string shown(text.substr(0, kShown));
  for (char& c : shown)
    if (c == '\n') c = ' ';
  return "\"" + shown + (text.size() > kShown ? "...\"" : "\"");
}

std::string Extent(const Rect& r) { return Number(r.width) + " x " + Number(r.height); }

// The room a laid-out text takes: its widest line and its lines' height.
Rect Needed(const Engine::Text::Layout& layout) {
  if (layout.lines.empty()) return {};
  Rect all = layout.lines.front().box;
  for (const Engine::Text::Line& line : layout.lines) all = Union(all, line.box);
  return all;
}

bool IsTarget(const GameObject& object) {
  return object.GetComponent<ClickableObjectScript>() || object.GetComponent<AbstractDraggableScript>() ||
         object.GetComponent<Engine::Toggle>() || object.GetComponent<Engine::Button>();
}

// The nearest button or block at or above `object`, which its taps go to.
const GameObject* TargetOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    if (IsTarget(*o)) return o;
  return nullptr;
}

// The scale from a rectangle's own units to its canvas' units (the length of its
// turned and scaled vertical unit).
float UnitsPerOwnUnit(const Engine::RectTransform& rt) {
  const Engine::Affine2 m = rt.LocalToCanvas();
  const Vec2 a = m.Apply({0, 0}), b = m.Apply({0, 1});
  return std::hypot(b.x - a.x, b.y - a.y);
}

Rect ScreenRectOf(const Engine::RectTransform& rt, const Rect& own) {
  const Engine::Affine2 m = rt.LocalToCanvas();
  const Engine::Canvas* canvas = rt.RootCanvas();
  Vec2 corners[] = {{own.x, own.y}, {own.x, Top(own)}, {Right(own), Top(own)}, {Right(own), own.y}};
  for (Vec2& c : corners) {
    c = m.Apply(c);
    if (canvas) c = canvas->CanvasToScreen(c);
  }
  return Bounds(corners, 4);
}

struct Drawn {
  Graphic* graphic;
  int order;  // position in draw order
  int layer;  // how many whole-screen tap-takers are drawn before it
};

struct TextLines {
  const Drawn* drawn;
  std::vector<Rect> lines;  // on the screen, the letters' part of each line
};

struct Target {
  const GameObject* object;
  Rect screen;    // bounds of what takes its taps
  Rect canvas;    // the same in canvas units
  int lastOrder;  // where the last of them is drawn
};

class Checker {
 public:
  explicit Checker(const LayoutFloors& floors)
      : floors_(floors),
        screen_{0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())} {}

  LayoutReport Run() {
    Collect();
    CheckTexts();
    CheckTargets();
    report_.findings = std::move(findings_);
    return std::move(report_);
  }

 private:
  void Add(const GameObject& object, std::string problem) { findings_.push_back({PathOf(object), std::move(problem)}); }

  bool CoversScreen(const Rect& r) const {
    return r.x <= kSlack && r.y <= kSlack && Right(r) >= Right(screen_) - kSlack && Top(r) >= Top(screen_) - kSlack;
  }
  bool OnScreen(const Rect& r) const {
    return r.x >= -kSlack && r.y >= -kSlack && Right(r) <= Right(screen_) + kSlack && Top(r) <= Top(screen_) + kSlack;
  }

  void Collect() {
    int layer = 0;
    int order = 0;
    for (Graphic* g : Engine::Canvas::GraphicsInDrawOrder()) {
      const Engine::RectTransform* rt = g->GetRectTransform();
      if (!rt) continue;
      drawn_.push_back({g, order++, layer});
      if (g->TakesHits() && CoversScreen(rt->ScreenRect())) {
        ++layer;
      }
    }
    topLayer_ = layer;
  }

  void CheckTexts() {
    std::vector<TextLines> texts;
    for (const Drawn& d : drawn_) {
      auto* text = dynamic_cast<Engine::Text*>(d.graphic);
      if (!text || text->DrawnColor().a < kSeen || text->DisplayedText().empty()) continue;
      const Engine::RectTransform& rt = *text->GetRectTransform();
      const GameObject& object = text->gameObject();
      const Engine::Text::Layout layout = text->ComputeLayout();
      const std::string shown = Quoted(text->DisplayedText());
      if (!layout.fits)
        Add(object, "text " + shown + " does not fit its box at size " + std::to_string(layout.fontSize) + ": " +
                        Extent(rt.LocalRect()) + " for " + Extent(Needed(layout)));
      const float units = static_cast<float>(layout.fontSize) * UnitsPerOwnUnit(rt);
      const float pixels = units * rt.ScaleFactor();
      if (units < floors_.textUnits - 0.05f)
        Add(object, "text " + shown + " is drawn at " + Number(units) + " units, below the floor of " +
                        Number(floors_.textUnits));
      else if (pixels < floors_.textPixels - 0.05f)
        Add(object, "text " + shown + " is drawn " + Number(pixels) + " pixels high, below the floor of " +
                        Number(floors_.textPixels));
      TextLines lines{&d, {}};
      for (const Engine::Text::Line& line : layout.lines) {
        if (line.text.empty()) continue;
        Rect ink = line.box;
        ink.y += ink.height * (1 - kLineInk) / 2;
        ink.height *= kLineInk;
        lines.lines.push_back(ScreenRectOf(rt, ink));
        if (!OnScreen(lines.lines.back()))
          Add(object, "text " + shown + " runs off the screen at " + Describe(lines.lines.back()));
      }
      texts.push_back(std::move(lines));
      ++report_.texts;
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j) CheckOverlap(texts[i], texts[j]);
  }

  void CheckOverlap(const TextLines& a, const TextLines& b) {
    if (a.drawn->layer != b.drawn->layer) return;
    for (const Rect& la : a.lines)
      for (const Rect& lb : b.lines)
        if (Overlaps(la, lb)) {
          Add(b.drawn->graphic->gameObject(),
              "text " + Quoted(dynamic_cast<Engine::Text*>(b.drawn->graphic)->DisplayedText()) + " overlaps " +
                  PathOf(a.drawn->graphic->gameObject()) + " " +
                  Quoted(dynamic_cast<Engine::Text*>(a.drawn->graphic)->DisplayedText()));
          return;
        }
  }

  // The buttons and blocks of the top layer that the child can see and press now, each
  // with what takes its taps.
  std::vector<Target> NeededTargets() const {
    std::map<const GameObject*, Target> found;
    for (const Drawn& d : drawn_) {
      const GameObject* target = TargetOf(d.graphic->gameObject());
      if (!target || d.layer != topLayer_ || !d.graphic->TakesHits()) continue;
      const Engine::RectTransform& rt = *d.graphic->GetRectTransform();
      const Rect screen = rt.ScreenRect(), canvas = rt.CanvasRect();
      auto [it, added] = found.try_emplace(target, Target{target, screen, canvas, d.order});
      if (!added) {
        it->second.screen = Union(it->second.screen, screen);
        it->second.canvas = Union(it->second.canvas, canvas);
        it->second.lastOrder = d.order;
      }
    }
    std::vector<Target> needed;
    // A tap area draws nothing itself (the figure under it shows the button), so what
    // says whether the child sees it is the fading of its groups.
    for (const auto& [object, target] : found)
      if (Engine::CanvasGroup::AlphaAt(*object) >= kSeen) needed.push_back(target);
    std::sort(needed.begin(), needed.end(), [](const Target& a, const Target& b) { return a.lastOrder < b.lastOrder; });
    return needed;
  }

  // What takes a tap at `point`: the topmost graphic that takes hits there.
  const Graphic* TopmostAt(Vec2 point) const {
    for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it)
      if (it->graphic->TakesHits() && it->graphic->HitTest(point)) return it->graphic;
    return nullptr;
  }

  void CheckTargets() {
    const std::vector<Target> targets = NeededTargets();
    // The layer over everything takes every tap: the child presses it to go on.
    report_.targets = static_cast<int>(targets.size()) + (topLayer_ > 0 ? 1 : 0);
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const Target& t = targets[i];
      const GameObject& object = *t.object;
      if (!OnScreen(t.screen))
        Add(object, "is partly off the screen " + Describe(screen_) + " at " + Describe(t.screen));
      const float shorter = std::min(t.canvas.width, t.canvas.height);
      if (shorter < floors_.targetUnits - 0.05f)
        Add(object, "is " + Number(shorter) + " units on its shorter side, below the touch floor of " +
                        Number(floors_.targetUnits));
      bool covered = false;
      for (std::size_t j = i + 1; j < targets.size() && !covered; ++j)
        if (Overlaps(t.screen, targets[j].screen)) {
          Add(object, "is covered by " + PathOf(*targets[j].object) + " at " +
                          Describe(Rect{std::max(t.screen.x, targets[j].screen.x),
                                        std::max(t.screen.y, targets[j].screen.y), 0, 0}));
          covered = true;
        }
      if (!covered) CheckTaps(t);
    }
  }

  // A finger on the button's middle, or halfway out to a corner, must reach it; where
  // its own area does not reach (a round one's corners) there is nothing to check.
  void CheckTaps(const Target& t) {
    const Vec2 c = t.screen.Center(), q{t.screen.width / 4, t.screen.height / 4};
    const Vec2 points[] = {
        c, {c.x - q.x, c.y - q.y}, {c.x + q.x, c.y - q.y}, {c.x - q.x, c.y + q.y}, {c.x + q.x, c.y + q.y}};
    for (const Vec2& p : points) {
      if (!OwnAreaAt(t, p)) continue;
      const Graphic* top = TopmostAt(p);
      if (top && TargetOf(top->gameObject()) == t.object) continue;
      Add(*t.object, std::string("does not take a tap ") + (&p == points ? "at its centre" : "near its edge") + ": " +
                         (top ? PathOf(top->gameObject()) : "nothing") + " takes it");
      return;
    }
  }

  bool OwnAreaAt(const Target& t, Vec2 point) const {
    for (const Drawn& d : drawn_)
      if (d.graphic->TakesHits() && TargetOf(d.graphic->gameObject()) == t.object && d.graphic->HitTest(point))
        return true;
    return false;
  }

  LayoutFloors floors_;
  Rect screen_;
  std::vector<Drawn> drawn_;
  int topLayer_ = 0;
  std::vector<LayoutFinding> findings_;
  LayoutReport report_;
};

}  // namespace

std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const GameObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
  return path;
}

std::ostream& operator<<(std::ostream& out, const LayoutFinding& finding) {
  return out << finding.object << " " << finding.problem;
}

LayoutReport CheckLayout(const LayoutFloors& floors) { return Checker(floors).Run(); }

}  // namespace Tarnvale::Screens
