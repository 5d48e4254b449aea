// The floors of the layout that every screen of the app holds, as checks for scene
// tests: every button or block a child needs on screen, large enough, uncovered and
// clear of the others; no text drawn smaller than a young reader can take in. Sizes are
// in units of the reference canvas (and, for texts, screen pixels too).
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
  if (!object) throw std::runtime_error("no active object " + name);
  return *object->GetComponent<Engine::RectTransform>();
}

// A press at the object's centre would reach it.
inline bool TakesTheFinger(const std::string& name) {
  const Engine::Vec2 centre = RectNamed(name).ScreenRect().Center();
  for (Engine::GameObject* hit = Engine::EventSystem::TopmostAt(centre); hit; hit = hit->Parent())
    if (hit->Name() == name) return true;
  return false;
}

// Every one of them on screen, large enough, with nothing over its centre, and none
// overlapping another.
inline void ExpectButtonsWithinTheFloors(const std::vector<std::string>& names) {
  ASSERT_FALSE(names.empty());
  const Engine::Canvas& canvas = *Engine::Canvas::RootOf(RectNamed(names.front()).gameObject());
  const Engine::Vec2 size = canvas.Size();
  std::vector<Engine::Rect> rects;
  for (const std::string& name : names) {
    const Engine::Rect r = RectNamed(name).CanvasRect();
    EXPECT_GE(r.x, 0) << name;
    EXPECT_GE(r.y, 0) << name;
    EXPECT_LE(r.x + r.width, size.x + 0.01f) << name;
    EXPECT_LE(r.y + r.height, size.y + 0.01f) << name;
    EXPECT_GE(std::min(r.width, r.height), kSmallestButtonSide) << name;
    EXPECT_TRUE(TakesTheFinger(name)) << name << " is covered";
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const Engine::Rect& o = rects[i];
      const bool apart = r.x >= o.x + o.width || o.x >= r.x + r.width || r.y >= o.y + o.height || o.y >= r.y + r.height;
      EXPECT_TRUE(apart) << name << " overlaps " << names[i];
    }
    rects.push_back(r);
  }
}

// Every text of the screen that says something, at the size it is drawn.
inline void ExpectTextsWithinTheFloors() {
  for (Engine::Graphic* g : Engine::Canvas::GraphicsInDrawOrder()) {
    auto* text = dynamic_cast<Engine::Text*>(g);
    if (!text || text->DisplayedText().empty()) continue;
    auto* rect = text->GetComponent<Engine::RectTransform>();
    const float scale = rect->CanvasRect().height / rect->Size().y;
    const float units = static_cast<float>(text->ComputeLayout().fontSize) * scale;
    EXPECT_GE(units, kSmallestText) << text->gameObject().Name() << ": " << text->DisplayedText();
    EXPECT_GE(units * Engine::Canvas::RootOf(text->gameObject())->ScaleFactor(), kSmallestTextPixels)
        << text->gameObject().Name();
  }
}

}  // namespace TestSupport
