/*
 * Passes each line on in a fixed order: the captured list, standard error, then the listener, the
 * first two only when switched on.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Statics.h"

namespace Engine::Log {
namespace {
struct State {
  std::vector<std::string> lines;
  bool capture = true;
  bool echo = false;
  std::function<void(const std::string&)> listener;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void Write(const std::string& line) {
  auto& s = S();
  if (s.capture) s.lines.push_back(line);
  if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
  if (s.listener) s.listener(line);
}

// A reference to the live list, not a copy: later writes and Clear() show through it. Turning
// capture off keeps the lines already held.
const std::vector<std::string>& Lines() { return S().lines; }
void Clear() { S().lines.clear(); }
void SetCapture(bool on) { S().capture = on; }
void SetEcho(bool on) { S().echo = on; }
void SetListener(std::function<void(const std::string&)> listener) { S().listener = std::move(listener); }

bool Contains(const std::string& line) {
  const auto& l = S().lines;
  return std::find(l.begin(), l.end(), line) != l.end();
}

int CountStartingWith(const std::string& prefix) {
  // rfind from position 0 can match only at the start of the line; an empty prefix counts every
  // line.
  return static_cast<int>(
      std::count_if(S().lines.begin(), S().lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

}  // namespace Engine::Log
