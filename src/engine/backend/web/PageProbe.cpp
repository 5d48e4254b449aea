// PageProbe: what a test of the page (or a developer at the browser's console) can ask
// the running app, through Module.ccall: where an object can be pressed, whether it is
// active, what it reads, what the store holds, how many frames have run. It only reads; every press a
// test makes goes through the browser's own input, as a child's finger does.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/backend/sdl/PointerPlan.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/EventTrigger.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"

extern "C" {

// "x y" in the canvas's pixels from its top left corner, or "" when a press at the
// object's centre would not reach it (not there, inactive, or covered).
EMSCRIPTEN_KEEPALIVE const char* tarnvale_probe_press_point(const char* name) {
  static std::string answer;
  answer.clear();
  if (const auto point = Engine::Sdl::PointerPlan::PressPoint(name)) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %.1f", static_cast<double>(point->x),
                  static_cast<double>(static_cast<float>(Engine::Screen::Height()) - point->y));
    answer = text;
  }
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int tarnvale_probe_active(const char* name) {
  const Engine::GameObject* object = Engine::GameObject::Find(name);
  return object && object->ActiveInHierarchy() ? 1 : 0;
}

// 1 when a tap on the object is answered by a trigger of its own (a popup's dark
// background once its popup has opened and takes its dismissing tap), else 0.
EMSCRIPTEN_KEEPALIVE int tarnvale_probe_answers_taps(const char* name) {
  const Engine::GameObject* object = Engine::GameObject::Find(name);
  return object && object->ActiveInHierarchy() && object->GetComponent<Engine::EventTrigger>() ? 1 : 0;
}

// The name of the topmost object a press at ("x", "y") in the canvas's pixels from its
// top left corner would reach; "" when none.
EMSCRIPTEN_KEEPALIVE const char* tarnvale_probe_topmost_at(double x, double y) {
  static std::string answer;
  answer.clear();
  const Engine::Vec2 point{static_cast<float>(x), static_cast<float>(Engine::Screen::Height()) - static_cast<float>(y)};
  if (const Engine::GameObject* hit = Engine::EventSystem::TopmostAt(point)) answer = hit->Name();
  return answer.c_str();
}

// The text as drawn by the object's Text, or its first active child's; "" when none has one.
EMSCRIPTEN_KEEPALIVE const char* tarnvale_probe_text(const char* name) {
  static std::string answer;
  answer.clear();
  if (Engine::GameObject* object = Engine::GameObject::Find(name))
    if (auto* text = object->GetComponentInChildren<Engine::Text>()) answer = text->DisplayedText();
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int tarnvale_probe_store(const char* key, int fallback) {
  return Engine::Prefs::GetInt(key, fallback);
}

EMSCRIPTEN_KEEPALIVE double tarnvale_probe_frames() { return static_cast<double>(Engine::Time::FrameCount()); }

}  // extern "C"
