// EscapedErrors: a tally of the exceptions that escaped a component callback, a routine,
// a tween or an event handler and were caught by the runtime (which logs them and goes
// on). The app never reads it; a watcher of a whole run (a long random session) does, to
// tell a fault that the log alone would hide.
#pragma once

#include <string>

namespace Engine::EscapedErrors {

// Called by the runtime where it catches one; `what` is its message.
void Note(const std::string& what);
// How many were caught since the last reset, and the message of the last one.
int Count();
const std::string& Last();

}  // namespace Engine::EscapedErrors
