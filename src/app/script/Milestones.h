// Milestones: the static events of the app that a scripted run reports as "event"
// lines and that `wait NAME` waits for. The table itself is in Milestones.cpp.
#pragma once

#include <charconv>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/CharConv.h"
#include "engine/core/Event.h"
#include "shell/Util.h"

namespace Tarnvale::Scripting {

// Where a milestone goes when its event is raised: its name and, for an event with one
// argument that JSON can show (a bool, a number, a string, a list of them, a value of an
// enumeration with names, shown by its name), that argument.
using MilestoneSink = std::function<void(const std::string& name, const std::optional<nlohmann::ordered_json>& arg)>;

template <class... Args>
std::optional<nlohmann::ordered_json> MilestoneArg(const Args&...) {
  return std::nullopt;
}

template <class A>
std::optional<nlohmann::ordered_json> MilestoneArg(const A& arg) {
  if constexpr (std::is_same_v<A, float>) {
    // A float widened to double prints as 0.30000001192092896; the shortest text that
    // reads back as the same float prints as 0.3.
    char text[32];
    const auto written = Engine::CharConv::ToChars(text, text + sizeof text, arg);
    *written.ptr = '\0';
    return nlohmann::ordered_json(std::strtod(text, nullptr));
  } else if constexpr (NamedEnum<A>) {
    return nlohmann::ordered_json(std::string(Util::EnumName(arg)));
  } else if constexpr (!std::is_pointer_v<A> && std::is_constructible_v<nlohmann::ordered_json, const A&>) {
    return nlohmann::ordered_json(arg);
  } else {
    return std::nullopt;
  }
}

struct Milestone {
  std::string name;
  std::function<Engine::Subscription(const MilestoneSink&)> subscribe;

  template <class... Args>
  static Milestone Of(std::string name, Engine::StaticEvent<Args...>& event) {
    return Milestone{name, [&event, name](const MilestoneSink& sink) {
                       return event.Subscribe([sink, name](Args... args) { sink(name, MilestoneArg(args...)); });
                     }};
  }
};

class Milestones {
 public:
  static const std::vector<Milestone>& All();
  static bool Has(const std::string& name);
};

}  // namespace Tarnvale::Scripting
