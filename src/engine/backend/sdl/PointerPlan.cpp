/*
 * Plays a list of named presses through InputFeed, one step at a time, driven by a BeforeFrame and
 * AfterFrame pair around each frame. The index next_ runs over the taps and then stands on the
 * hold, while stage_ tells whether the current step still waits or is pressed.
 */
#include "engine/backend/sdl/PointerPlan.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Sdl {
namespace {

constexpr int kLeftButton = 0;

}  // namespace

std::optional<Vec2> PointerPlan::PressPoint(const std::string& name) {
  GameObject* object = GameObject::Find(name);
  if (!object) return std::nullopt;
  auto* rect = object->GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  const Vec2 centre = rect->ScreenRect().Center();
  // Climbs from the topmost object to its ancestors, so a label inside a button still counts as
  // the button.
  for (GameObject* hit = EventSystem::TopmostAt(centre); hit; hit = hit->Parent())
    if (hit == object) return centre;
  return std::nullopt;
}

PointerPlan::PointerPlan(std::vector<std::string> taps, std::string hold)
    : taps_(std::move(taps)), hold_(std::move(hold)) {}

const std::string* PointerPlan::Current() const {
  if (next_ < taps_.size()) return &taps_[next_];
  if (next_ == taps_.size() && !hold_.empty()) return &hold_;
  return nullptr;
}

// At most one press or release per call: with one tap and a hold, the press, the release and the
// hold's press take three frames at least.
void PointerPlan::BeforeFrame() {
  pressedThisFrame_ = false;
  const std::string* name = Current();
  if (!name) return;
  const bool isHold = next_ == taps_.size();
  if (stage_ == Stage::Pressed) {
    // A tap lets go one frame after its press; the hold never does.
    if (isHold) return;
    InputFeed::MouseButtonUp(kLeftButton);
    stage_ = Stage::Waiting;
    ++next_;
    return;
  }
  const auto point = PressPoint(*name);
  if (!point) return;
  InputFeed::MouseMove(*point);
  InputFeed::MouseButtonDown(kLeftButton);
  stage_ = Stage::Pressed;
  pressedThisFrame_ = isHold;
}

// The flag is set only in the frame of the hold's press, so later frames leave the time unchanged.
void PointerPlan::AfterFrame() {
  if (pressedThisFrame_) heldSince_ = Time::NowTicks();
}

}  // namespace Engine::Sdl
