// The desktop app: the scenes of the build on the SDL2 backend.
#include "app/DesktopSettings.h"
#include "engine/backend/sdl/DesktopApp.h"
#include "scenes/SceneList.h"

int main(int argc, char** argv) {
  Tarnvale::Scenes::RegisterScenes();
  return Engine::Sdl::DesktopApp::Main(argc, argv, Tarnvale::DesktopSettings());
}
