#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Statics.h"

namespace Engine::Log {
namespace {
struct State {
  std::vector<std::string> lines;
  bool capture = true;
  bool echo = false;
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
}

const std::vector<std::string>& Lines() { return S().lines; }
void Clear() { S().lines.clear(); }
void SetCapture(bool on) { S().capture = on; }
void SetEcho(bool on) { S().echo = on; }

bool Contains(const std::string& line) {
  const auto& l = S().lines;
  return std::find(l.begin(), l.end(), line) != l.end();
}

int CountStartingWith(const std::string& prefix) {
  return static_cast<int>(
      std::count_if(S().lines.begin(), S().lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

}  // namespace Engine::Log
