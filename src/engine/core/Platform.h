// Platform flags. IsMobile is true wherever the app really sounds (Android, the
// desktop app with an audio device); IsEditor is the preview run (headless backend, or
// the desktop app started with the preview flag); IsDevelopmentBuild is a debug build
// or the development flag. The backend sets them once at start-up.
//
// Quitting. Quit asks the app to end; the first call of a run raises Quitting at once,
// the last moment for the app to tell the world outside (a toy still moving) that it
// goes. What a handler starts then, a last sound, is only heard if the loop goes on
// for it: a handler holds the quit for as long as it needs, and the loop keeps running
// frames until QuitDue.
#pragma once

#include "engine/core/Event.h"

namespace Engine::Platform {

struct Flags {
  bool mobile = false;
  bool editor = true;
  bool development = true;
};

bool IsMobile();
bool IsEditor();
bool IsDevelopmentBuild();

void Configure(const Flags& flags);
const Flags& Current();

// Asks the app to quit at the end of the frame (the desktop loop ends; tests read it).
void Quit();
bool QuitRequested();

// Raised once per run, by the first Quit; an exception that escapes a handler is
// written to the log, as for any callback of the frame loop.
inline StaticEvent<> Quitting;

// Keeps a quit from being due for `seconds` on the frame clock from now; the longest
// hold wins.
void HoldQuit(double seconds);
// A quit was asked for and every hold has passed: the loop may end.
bool QuitDue();

}  // namespace Engine::Platform
