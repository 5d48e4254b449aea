// The platform log: plain text lines without levels. The desktop app echoes them to
// standard error; tests read them back line by line.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Log {

void Write(const std::string& line);

// Lines written since the last Clear (kept only while capture is on, which is the
// default; the desktop app turns it off so that a long run does not grow).
const std::vector<std::string>& Lines();
void Clear();
void SetCapture(bool on);
void SetEcho(bool on);
// Called with every line as it is written, on the writer's thread, so that a reader can
// put the lines in order with what else happens in the frame. One listener at a time;
// none removes it. A reset keeps it.
void SetListener(std::function<void(const std::string&)> listener);

// True when some captured line equals `line` / starts with `prefix`.
bool Contains(const std::string& line);
int CountStartingWith(const std::string& prefix);

// A line that is written the first time Say is called, from any thread, and never again:
// a missing service says so once, not on every use.
class Once {
 public:
  explicit Once(std::string line) : line_(std::move(line)) {}
  void Say() const {
    if (!said_.exchange(true)) Write(line_);
  }

 private:
  std::string line_;
  mutable std::atomic<bool> said_{false};
};

}  // namespace Engine::Log
