/*
 * Turns the latched mouse and touch state into handler calls. Process runs the mouse and then the
 * fingers through Step, which finds the topmost hit once and passes it to Hover, Press, Drag and
 * Release in that order. What a press or drag must remember until a later frame lives in the
 * PointerState of its pointer. Handlers may switch the system off in the middle of this, so
 * Execute tests the enabled flag before each call, and the pointer map is not cleared until
 * dispatch ends.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {
namespace {

struct PointerState {
  PointerEventData data;
  Ref<GameObject> dragCandidate;  // nearest begin-drag handler above the pressed hit
  bool pressed = false;
  bool seen = false;                     // has a position, so the next delta is a real move
  std::vector<Ref<GameObject>> hovered;  // the hovered object and its parents, deepest first
};

struct State {
  bool enabled = true;
  bool processing = false;
  std::vector<const PointerRaycaster*> raycasters;
  std::map<int, PointerState> pointers;
};

State& S() { return Statics::Resettable<State>(); }

bool Usable(const Component& c) { return !c.IsDestroyed() && c.IsActiveAndEnabled(); }

template <class H>
bool Handles(const GameObject& o) {
  if (o.IsDestroyed()) return false;
  for (const auto& c : o.Components())
    if (Usable(*c) && dynamic_cast<H*>(c.get())) return true;
  return false;
}

template <class H>
GameObject* Nearest(GameObject* o) {
  for (; o; o = o->Parent())
    if (Handles<H>(*o)) return o;
  return nullptr;
}

// Calls every usable handler of kind H on `o`. A handler may destroy or deactivate
// things, so the component list is a snapshot and each one is checked before its call.
template <class H, class F>
void Execute(GameObject* o, F&& call) {
  if (!o || o->IsDestroyed()) return;
  const auto components = o->Components();
  for (const auto& c : components) {
    if (!S().enabled) return;  // a handler switched the system off
    if (!Usable(*c)) continue;
    if (auto* handler = dynamic_cast<H*>(c.get())) Lifecycle::Guard([&] { call(*handler); });
  }
}

// The chain starts with the object itself; a null object gives an empty chain, which makes Hover
// send exits only.
std::vector<Ref<GameObject>> ChainOf(GameObject* o) {
  std::vector<Ref<GameObject>> chain;
  for (; o; o = o->Parent()) chain.emplace_back(o);
  return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* o) {
  return std::any_of(chain.begin(), chain.end(), [o](const Ref<GameObject>& r) { return r.Get() == o; });
}

// Objects in both chains hear nothing: moving from A to its sibling B under P compares {A, P} with
// {B, P}, so A gets the exit, B the enter and P neither.
void Hover(PointerState& p, GameObject* target) {
  auto& data = p.data;
  const std::vector<Ref<GameObject>> old = std::move(p.hovered);
  std::vector<Ref<GameObject>> now = ChainOf(target);
  p.hovered = now;
  for (const auto& r : old)
    if (GameObject* o = r.Get(); o && !Contains(now, o))
      Execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
  // Set between the two loops, so exit handlers still read the old target and enter handlers the
  // new one.
  data.pointerEnter = target;
  for (const auto& r : now)
    if (GameObject* o = r.Get(); o && !Contains(old, o))
      Execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void Press(PointerState& p, GameObject* hit) {
  auto& data = p.data;
  data.pressPosition = data.position;
  data.eligibleForClick = true;
  data.dragging = false;
  data.pointerDrag = nullptr;
  data.rawPointerPress = hit;
  GameObject* downTarget = Nearest<PointerDownHandler>(hit);
  data.pointerPress = downTarget ? downTarget : Nearest<PointerClickHandler>(hit);
  p.dragCandidate = Nearest<BeginDragHandler>(hit);
  p.pressed = true;
  Execute<PointerDownHandler>(downTarget, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void Drag(PointerState& p) {
  auto& data = p.data;
  const bool moved = !(data.delta == Vec2{});
  if (!data.dragging) {
    GameObject* candidate = p.dragCandidate.Get();
    // In the frame of the press the distance is 0, so no drag starts there. From a press at (100,
    // 100), a move to (106, 108) is a distance of 10, which is not below the threshold, so the
    // drag begins.
    if (!candidate || (data.position - data.pressPosition).Length() < EventSystem::kDragThreshold) return;
    data.dragging = true;
    // A drag rules out the click for this press, even if the pointer comes back to where it
    // started.
    data.eligibleForClick = false;
    data.pointerDrag = candidate;
    Execute<BeginDragHandler>(candidate, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  if (moved) Execute<DragHandler>(data.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void Release(PointerState& p, GameObject* hit) {
  auto& data = p.data;
  GameObject* pressed = data.pointerPress.Get();
  Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* dragged = data.pointerDrag.Get();
  // The click needs the nearest click handler under the release to be the very object pressed. If
  // a child with only a down handler took the press, a click handler on its parent is not called.
  if (data.dragging) {
    if (dragged) Execute<DropHandler>(Nearest<DropHandler>(hit), [&](DropHandler& h) { h.OnDrop(data); });
  } else if (pressed && data.eligibleForClick && Nearest<PointerClickHandler>(hit) == pressed) {
    Execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging) Execute<EndDragHandler>(dragged, [&](EndDragHandler& h) { h.OnEndDrag(data); });
  // Cleared only now, so that drop and end-drag handlers can still read pointerDrag and the press
  // data.
  data.eligibleForClick = false;
  data.dragging = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  p.dragCandidate = nullptr;
  p.pressed = false;
}

void Step(PointerState& p, Vec2 position, bool pressedNow, bool releasedNow) {
  auto& data = p.data;
  // Must come before the position is overwritten; a pointer seen for the first time gets a zero
  // delta, as it has no earlier position to measure from.
  data.delta = p.seen ? position - data.position : Vec2{};
  data.position = position;
  p.seen = true;
  GameObject* hit = EventSystem::TopmostAt(position);
  data.pointerCurrentRaycast = hit;
  Hover(p, hit);
  if (pressedNow) Press(p, hit);
  if (p.pressed) Drag(p);
  // Press and release in one frame give down and up in the same step; a release whose press was
  // not tracked is ignored.
  if (releasedNow && p.pressed) Release(p, hit);
}

void ProcessMouse(State& s) {
  // The real mouse, not the simulated one, because fingers have pointers of their own and the
  // first would otherwise be dispatched twice.
  const Input::MouseState& mouse = Input::RealMouse();
  if (!mouse.present) return;
  auto& p = s.pointers[PointerEventData::kMousePointerId];
  p.data.pointerId = PointerEventData::kMousePointerId;
  Step(p, mouse.position, mouse.down[0], mouse.up[0]);
}

void ProcessTouches(State& s) {
  for (const Touch& touch : Input::Touches()) {
    if (!s.enabled) return;
    const bool began = touch.phase == TouchPhase::Began;
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // A reused finger id must not inherit the hover or press of an earlier touch.
    if (began) s.pointers.erase(touch.fingerId);
    auto found = s.pointers.find(touch.fingerId);
    if (found == s.pointers.end()) {
      if (!began) continue;  // a finger that was on the screen before the system was on
      found = s.pointers.emplace(touch.fingerId, PointerState{}).first;
      found->second.data.pointerId = touch.fingerId;
    }
    PointerState& p = found->second;
    Step(p, touch.position, began, ended);
    if (!ended) continue;
    Hover(p, nullptr);
    s.pointers.erase(touch.fingerId);
  }
}

}  // namespace

void EventSystem::SetEnabled(bool enabled) {
  auto& s = S();
  s.enabled = enabled;
  // While dispatching, the pointer states are in use; Process drops them when it ends.
  if (!enabled && !s.processing) s.pointers.clear();
}

bool EventSystem::Enabled() { return S().enabled; }

void EventSystem::AddRaycaster(const PointerRaycaster* raycaster) {
  auto& list = S().raycasters;
  if (raycaster && std::find(list.begin(), list.end(), raycaster) == list.end()) list.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(const PointerRaycaster* raycaster) { std::erase(S().raycasters, raycaster); }

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) {
  std::vector<RaycastHit> hits;
  for (const PointerRaycaster* r : S().raycasters)
    if (r->Active()) r->Raycast(screenPoint, hits);
  // Compared field by field, larger first: at equal priority, order 5 depth 1 comes before order 3
  // depth 9. The stable sort leaves ties in the order they were collected.
  const auto key = [](const RaycastHit& h) {
    return std::make_tuple(h.raycaster ? h.raycaster->Priority() : 0, h.sortingOrder, h.depth);
  };
  std::stable_sort(hits.begin(), hits.end(), [&](const RaycastHit& a, const RaycastHit& b) { return key(a) > key(b); });
  return hits;
}

GameObject* EventSystem::TopmostAt(Vec2 screenPoint) {
  const auto hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

const PointerEventData* EventSystem::Pointer(int pointerId) {
  // The result points into the map, so it must not be kept: a finger's entry is erased in the
  // frame it lifts.
  auto& pointers = S().pointers;
  const auto found = pointers.find(pointerId);
  return found == pointers.end() ? nullptr : &found->second.data;
}

void EventSystem::Process() {
  auto& s = S();
  if (!s.enabled) return;
  // The destructor also cleans up when an exception ends the dispatch. Only the final value of
  // enabled counts: a handler that switches the system off and on again leaves the pointer states
  // in place.
  struct Dispatching {
    State& s;
    explicit Dispatching(State& state) : s(state) { s.processing = true; }
    ~Dispatching() {
      s.processing = false;
      if (!s.enabled) s.pointers.clear();
    }
  } dispatching(s);
  ProcessMouse(s);
  if (s.enabled) ProcessTouches(s);
}

void EventSystem::Install() { Application::SetHook(Phase::PointerEvents, "pointer-events", &EventSystem::Process); }

}  // namespace Engine
