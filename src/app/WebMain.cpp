// The app as a web page: the scenes of the build on the web backend, starting where the
// desktop starts (the address may name another scene: ?scene=FreeMode).
#include "app/DesktopSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/backend/web/WebApp.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "scenes/SceneList.h"

namespace {

// Where the signal player finds the toy's clips (HFSoundPlayerScript's resourcesPath).
constexpr const char* kSignalFolder = "Signal";

// Decoded before the first frame, so that the first press of a button sounds at once
// instead of waiting for its clip in the middle of a frame.
void DecodeSignals() {
  const auto clips = Engine::Resources::LoadAll<Engine::AudioClip>(kSignalFolder);
  Engine::Log::Write("Signals: " + std::to_string(clips.size()) + " clips decoded");
}

}  // namespace

int main() {
  Tarnvale::Scenes::RegisterScenes();
  Engine::Web::WebApp::Main(Tarnvale::DesktopSettings(), &DecodeSignals);
  return 0;
}
