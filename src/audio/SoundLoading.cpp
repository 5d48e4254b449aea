#include "audio/SoundLoading.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/resources/Resources.h"

namespace Tarnvale::SoundLoading {
namespace {

struct State {
  std::set<std::string> reported;
};
State& S() { return Engine::Statics::Resettable<State>(); }

// Every scene asks for its sounds again; one line per path is enough to find the fault.
void ReportOnce(const std::string& path, const std::string& line) {
  if (S().reported.insert(path).second) Engine::Log::Write(line);
}

}  // namespace

std::shared_ptr<Engine::AudioClip> LoadOrReport(const std::string& path) {
  try {
    if (auto clip = Engine::Resources::Load<Engine::AudioClip>(path)) return clip;
    ReportOnce(path, "Sound <" + path + "> not found.");
  } catch (const Engine::ResourceError& e) {
    ReportOnce(path, e.what());
  }
  return nullptr;
}

}  // namespace Tarnvale::SoundLoading
