/*
 * Records what a Sequence Mode test observes, in two independent ways. A Notices object subscribes
 * to the activity's static events when it is built and appends a name and frame number for each
 * one raised, so `seen` keeps the order of arrival and Frames() picks one name out of it. Signals
 * are not collected as they happen: HeardSignals() reads the loudspeaker's whole record anew on
 * each call.
 */
#include "SequenceNotices.h"

#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/Time.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/sequence/ContainerScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SequenceScript.h"
#include "modes/sequence/SlotScript.h"
#include "modes/sequence/TransferFailedPopupPanelScript.h"
#include "shell/SceneManager.h"
#include "signalling/HFSoundPlayerScript.h"
#include "ui/IntroPopupPanelScript.h"
#include "ui/SequencePopupPanelScript.h"

namespace SequenceModeTest {

using namespace Tarnvale;
using namespace Tarnvale::SequenceMode;

void PrintTo(const Heard& h, std::ostream* os) { *os << h.code << " at frame " << h.frame; }
void PrintTo(const Notices::Notice& n, std::ostream* os) { *os << n.what << " at frame " << n.frame; }

Notices::Notices() {
  // The inner handler keeps `this` and the bare `what` pointer, so the object must stay at one
  // address while subscribed, and names must outlive it, as string literals do.
  const auto note = [this](const char* what) {
    return [this, what] { seen.push_back({what, Engine::Time::FrameCount()}); };
  };
  subs_.Add(GameControllerScript::StartOpening, note("StartOpening"));
  subs_.Add(SlotScript::AppearCategories, note("AppearCategories"));
  subs_.Add(ContainerScript::ContainerReady, note("ContainerReady"));
  subs_.Add(SequenceScript::StartSendingProgram, note("StartSendingProgram"));
  subs_.Add(SequenceScript::EndSendingProgram, note("EndSendingProgram"));
  subs_.Add(SequenceScript::ProgramStop, note("ProgramStop"));
  subs_.Add(SequenceScript::ProgramStopSent, note("ProgramStopSent"));
  subs_.Add(SequenceScript::SendingProgramFailed, note("SendingProgramFailed"));
  subs_.Add(SequencePopupPanelScript::SequencePopupOpen, note("SequencePopupOpen"));
  subs_.Add(SequencePopupPanelScript::SequencePopupClose, note("SequencePopupClose"));
  subs_.Add(GameControllerScript::SequenceIsPlaying, note("SequenceIsPlaying"));
  subs_.Add(TransferFailedPopupPanelScript::TransferFailedPopupOpen, note("TransferFailedPopupOpen"));
  subs_.Add(IntroPopupPanelScript::IntroPopupClose, note("IntroPopupClose"));
  subs_.Add(BottomUiScript::PlaySequence, note("PlaySequence"));
  subs_.Add(SceneManager::SceneExit, note("SceneExit"));
}

std::vector<std::int64_t> Notices::Frames(const std::string& what) const {
  std::vector<std::int64_t> frames;
  // Gives an empty list for a name that never came, and also for a misspelt one.
  for (const Notice& n : seen)
    if (n.what == what) frames.push_back(n.frame);
  return frames;
}

std::vector<Heard> HeardSignals() {
  std::vector<Heard> out;
  const std::string prefix = HFSoundPlayerScript::HF_PREFIX;
  // Only clips whose name begins with the prefix count, which leaves out effects. The prefix is
  // cut off, so "quorlypcm23" becomes "23", and start ticks are divided down to a frame number.
  for (const auto& s : Engine::Headless::Loudspeaker::Current().Sounds())
    if (s.clip.rfind(prefix, 0) == 0)
      out.push_back({s.clip.substr(prefix.size()), s.start / Engine::Headless::Harness::kFrameTicks});
  return out;
}

}  // namespace SequenceModeTest
