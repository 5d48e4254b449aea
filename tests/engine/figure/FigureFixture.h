// A small figure for the figure tests, and a recorder that writes every notification
// of an animation state as "<kind> <animation>[ <event>] @<frame>".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/figure/AnimationState.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"

namespace FigureTest {

// Three parts (the head turned by 90 degrees), three slots and one shape or picture of
// every kind. Durations are whole frames at 60 Hz.
inline const char* const kFixtureJson = R"({
  "parts": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 10},
    {"name": "head", "parent": "body", "x": 5, "y": 20, "rotation": 90}
  ],
  "slots": [
    {"name": "body", "part": "body", "attachment": "box"},
    {"name": "head", "part": "head", "color": "#ff000080", "attachment": "round"},
    {"name": "badge", "part": "head"}
  ],
  "attachments": {
    "body": {"box": {"type": "rectangle", "width": 40, "height": 20, "cornerRadius": 4, "fill": "#336699"}},
    "head": {
      "round": {"type": "ellipse", "width": 20, "height": 10, "fill": [1, 1, 0], "outline": "#000000",
                "outlineWidth": 2},
      "picture": {"type": "image", "path": "figures/test/head", "width": 30, "height": 30}
    },
    "badge": {"star": {"type": "polygon", "points": [[0, 0], [10, 0], [5, 8]], "x": 2}}
  },
  "animations": {
    "idle": {
      "duration": 0.5,
      "events": [{"name": "blink", "time": 0.25, "int": 7, "float": 1.5, "string": "left"}],
      "parts": {"body": {"translate": [{"time": 0, "y": 0}, {"time": 0.5, "y": 10}]}}
    },
    "appear": {
      "events": [{"name": "pop", "time": 0.3}, {"name": "begin", "time": 0}],
      "parts": {"root": {"scale": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 1, "y": 1}]}}
    },
    "walk": {
      "duration": 1,
      "events": [{"name": "step", "time": 0.5}, {"name": "stop", "time": 1}],
      "parts": {"body": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 100}]}}
    },
    "tap": {
      "slots": {"head": {"attachment": [{"time": 0, "name": "picture"}],
                         "alpha": [{"time": 0, "alpha": 1}, {"time": 0.2, "alpha": 0}]}}
    },
    "nod": {
      "duration": 1,
      "parts": {"head": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"},
                                    {"time": 0.5, "angle": 30, "curve": "easeIn"},
                                    {"time": 1, "angle": 60}]}}
    }
  },
  "mixes": [{"from": "idle", "to": "appear", "duration": 0.1}, {"from": "walk", "to": "idle", "duration": 0.2}]
})";

// The shared pointer handed back is what keeps the parsed data alive, since nothing here holds on
// to it. The text comes from kFixtureJson, and "fixture.json" is only the name passed along with
// it.
inline std::shared_ptr<const Engine::FigureData> FixtureData() {
  return Engine::FigureData::Parse(kFixtureJson, "fixture.json");
}

// Creates a game object of its own for each call and hangs the figure on it as a component. The
// pointer is therefore not the caller's to delete.
inline Engine::Figure* MakeFigure(const std::string& name = "Figure") {
  return Engine::GameObject::Create(name)->AddComponent<Engine::Figure>(FixtureData());
}

// The handlers set up by Watch hold the address of this object, so it must not be copied, moved or
// destroyed while a watched state can still notify.
struct Notices {
  std::vector<std::string> log;

  // Call this before the animations are set, or their early notifications are missed. Calling it
  // twice for one state subscribes a second set of handlers.
  void Watch(Engine::AnimationState& state) {
    state.start.Subscribe([this](Engine::TrackEntry& e) { Add("start", e); });
    state.complete.Subscribe([this](Engine::TrackEntry& e) { Add("complete", e); });
    state.end.Subscribe([this](Engine::TrackEntry& e) { Add("end", e); });
    // Events carry a second argument, whose name goes behind that of the animation: blink raised
    // by idle in frame 15 becomes "event idle blink @15".
    state.event.Subscribe(
        [this](Engine::TrackEntry& e, const Engine::FigureEvent& ev) { Add("event", e, " " + ev.name); });
  }
  // The number is the engine's frame count at the moment of the call, not the time of the entry.
  // Notifications of one frame share it, and only their order in the log tells them apart.
  void Add(const std::string& kind, const Engine::TrackEntry& e, const std::string& extra = "") {
    log.push_back(kind + " " + e.AnimationName() + extra + " @" + std::to_string(Engine::Time::FrameCount()));
  }
  // The entries that name `kind` ("complete", "event blink", ...).
  std::vector<std::string> Only(const std::string& kind) const {
    // A line counts only if it starts with `kind` and a space, so "event idle" picks the events of
    // idle while "event id" finds nothing. Passing 0 to rfind tries the start of the line alone.
    std::vector<std::string> out;
    for (const auto& line : log)
      if (line.rfind(kind + " ", 0) == 0) out.push_back(line);
    return out;
  }
};

}  // namespace FigureTest
