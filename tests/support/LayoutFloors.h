// The floors of the layout that every screen of the app holds, on every screen shape, as
// checks for the scene tests: each button a child needs is on screen, large enough, not
// covered (a press at its centre reaches it) and apart from the others; no text is drawn
// smaller than a young reader can take in. Sizes are in units of the reference canvas.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace TestSupport {

inline constexpr float kSmallestButtonSide = 96;
inline constexpr float kSmallestText = 28;
inline constexpr float kSmallestTextPixels = 14;

inline Engine::RectTransform& RectNamed(const std::string& name) {
  Engine::GameObject* object = Engine::GameObject::Find(name);
  auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
  if (!rect) throw std::runtime_error("no active UI object " + name);
  return *rect;
}

// A press at the object's centre would reach it.
inline bool TakesTheFinger(const std::string& name) {
  const Engine::Vec2 centre = RectNamed(name).ScreenRect().Center();
  for (Engine::GameObject* hit = Engine::EventSystem::TopmostAt(centre); hit; hit = hit->Parent())
    if (hit->Name() == name) return true;
  return false;
}

// Every button named: within its canvas, at least `smallestSide` on its shorter side,
// with nothing over its centre, and none overlapping another.
inline void ExpectButtonsWithinTheFloors(const std::vector<std::string>& names,
                                         float smallestSide = kSmallestButtonSide) {
  std::vector<Engine::Rect> rects;
  for (const std::string& name : names) {
    const Engine::RectTransform& rect = RectNamed(name);
    const Engine::Vec2 size = Engine::Canvas::RootOf(rect.gameObject())->Size();
    const Engine::Rect r = rect.CanvasRect();
    EXPECT_GE(r.x, 0) << name;
    EXPECT_GE(r.y, 0) << name;
    EXPECT_LE(r.x + r.width, size.x + 0.01f) << name;
    EXPECT_LE(r.y + r.height, size.y + 0.01f) << name;
    EXPECT_GE(std::min(r.width, r.height), smallestSide) << name;
    EXPECT_TRUE(TakesTheFinger(name)) << name << " is covered";
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const Engine::Rect& o = rects[i];
      const bool apart = r.x >= o.x + o.width || o.x >= r.x + r.width || r.y >= o.y + o.height || o.y >= r.y + r.height;
      EXPECT_TRUE(apart) << name << " overlaps " << names[i];
    }
    rects.push_back(r);
  }
}

// The size a text is drawn at, in units of the reference canvas.
inline float DrawnTextSize(Engine::Text& text) {
  auto* rect = text.GetComponent<Engine::RectTransform>();
  const float scale = rect->CanvasRect().height / rect->Size().y;
  return static_cast<float>(text.ComputeLayout().fontSize) * scale;
}

// Every text of the screen that says something, at the size it is drawn: at least
// `smallest` units and never below the pixels a screen can show clearly.
inline void ExpectTextsWithinTheFloors(float smallest = kSmallestText) {
  for (Engine::Graphic* g : Engine::Canvas::GraphicsInDrawOrder()) {
    auto* text = dynamic_cast<Engine::Text*>(g);
    if (!text || text->DisplayedText().empty()) continue;
    const float units = DrawnTextSize(*text);
    EXPECT_GE(units, smallest) << text->gameObject().Name() << ": " << text->DisplayedText();
    EXPECT_GE(units * Engine::Canvas::RootOf(text->gameObject())->ScaleFactor(), kSmallestTextPixels)
        << text->gameObject().Name();
  }
}

}  // namespace TestSupport
