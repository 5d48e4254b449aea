/*
 * Files each raw event into the shared state behind Data(), where keys, buttons and fingers are
 * kept until they are latched. For keys and buttons it holds what is down now, and beside that the
 * presses and releases, so a tap that starts and ends between two latches still leaves both.
 * Fingers are entries in a list that are marked lifted here but not removed, and moves, lifts and
 * cancels reach them through Live().
 */
#include "engine/input/InputFeed.h"

#include <algorithm>

#include "engine/input/InputData.h"

namespace Engine {
namespace {

using detail::Data;
using detail::FingerTrack;

bool ValidButton(int button) { return button >= 0 && button < Input::kMouseButtons; }

// The finger with this id that is still on the screen, or none.
FingerTrack* Live(int fingerId) {
  // A lifted entry may still be in the list, so an id used again gets a new entry and the old one
  // keeps its end.
  for (auto& f : Data().fingers)
    if (f.id == fingerId && !f.lifted) return &f;
  return nullptr;
}

}  // namespace

void InputFeed::KeyDown(Key key) {
  auto& d = Data();
  if (d.keysDownNow.contains(key)) return;
  d.keysDownNow.insert(key);
  d.keyPresses.insert(key);
}

void InputFeed::KeyUp(Key key) {
  auto& d = Data();
  // Only a key that was down yields a release; a stray up leaves no trace.
  if (d.keysDownNow.erase(key) > 0) d.keyReleases.insert(key);
}

void InputFeed::TypeText(std::string_view utf8) { Data().typed += utf8; }

void InputFeed::MouseMove(Vec2 position) {
  auto& d = Data();
  d.mouseSeen = true;
  d.mousePosition = position;
}

void InputFeed::MouseButtonDown(int button) {
  if (!ValidButton(button)) return;
  auto& d = Data();
  const auto i = static_cast<std::size_t>(button);
  d.mouseSeen = true;
  if (d.buttonsDownNow[i]) return;
  d.buttonsDownNow[i] = true;
  d.buttonPresses[i] = true;
}

void InputFeed::MouseButtonUp(int button) {
  if (!ValidButton(button)) return;
  auto& d = Data();
  const auto i = static_cast<std::size_t>(button);
  if (!d.buttonsDownNow[i]) return;
  d.buttonsDownNow[i] = false;
  d.buttonReleases[i] = true;
}

void InputFeed::Scroll(Vec2 delta) {
  auto& d = Data();
  d.scroll = d.scroll + delta;
}

void InputFeed::TouchDown(int fingerId, Vec2 position) {
  if (FingerTrack* f = Live(fingerId)) {
    f->position = position;  // a repeated down of a finger already on the screen
    return;
  }
  auto& d = Data();
  FingerTrack track;
  track.id = fingerId;
  track.position = track.latched = position;
  // With multi-touch off, a second finger is ignored while the first is down; ignored fingers do
  // not block later ones.
  track.ignored = !d.multiTouch && std::any_of(d.fingers.begin(), d.fingers.end(),
                                               [](const FingerTrack& f) { return !f.lifted && !f.ignored; });
  d.fingers.push_back(track);
}

void InputFeed::TouchMove(int fingerId, Vec2 position) {
  if (FingerTrack* f = Live(fingerId)) f->position = position;
}

void InputFeed::TouchUp(int fingerId, Vec2 position) {
  if (FingerTrack* f = Live(fingerId)) {
    f->position = position;
    f->lifted = true;
  }
}

void InputFeed::TouchCancel(int fingerId) {
  if (FingerTrack* f = Live(fingerId)) {
    f->lifted = true;
    f->canceled = true;
  }
}

void InputFeed::ReleaseAll() {
  auto& d = Data();
  // A copy, because KeyUp erases from the set being walked.
  const auto keys = d.keysDownNow;
  for (Key k : keys) KeyUp(k);
  for (int b = 0; b < Input::kMouseButtons; ++b) MouseButtonUp(b);
  for (auto& f : d.fingers)
    if (!f.lifted) {
      f.lifted = true;
      f.canceled = true;
    }
}

}  // namespace Engine
