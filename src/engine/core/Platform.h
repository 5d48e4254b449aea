// Platform flags. IsMobile is true wherever the app really sounds (Android, the
// desktop app with an audio device); IsEditor is the preview run (headless backend, or
// the desktop app started with the preview flag); IsDevelopmentBuild is a debug build
// or the development flag. The backend sets them once at start-up.
#pragma once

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

}  // namespace Engine::Platform
