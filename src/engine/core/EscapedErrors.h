// EscapedErrors: a tally of the exceptions that escaped a component callback, a routine,
// a tween or an event handler and were caught by the runtime (which logs them and goes
// on). The app never reads it; a watcher of a whole run (a long random session) does, to
// tell a fault that the log alone would hide.
#pragma once

#include <functional>
#include <string>

namespace Engine::EscapedErrors {

// Called by the runtime where it catches one; `what` is its message.
void Note(const std::string& what);
// How many were caught since the last reset, and the message of the last one.
int Count();
const std::string& Last();
// Called with the message of every one as it is caught, also while a reset tears the
// scenes down. One listener at a time; none removes it. A reset keeps it.
void SetListener(std::function<void(const std::string&)> listener);

}  // namespace Engine::EscapedErrors
