#include "audio/NarratorScript.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/VoicePlayerScript.h"
#include "signalling/HFSoundPlayerScript.h"

namespace Tarnvale {

VoicePlayerScript& NarratorScript::Voice() { return AudioManager::VoicePlayer(); }

void NarratorScript::OnEnable() {
  subscriptions_.Add(HFSoundPlayerScript::SignalStarted, [this](double length) { OnSignalStarted(length); });
}

void NarratorScript::OnDisable() {
  subscriptions_.Clear();
  Stop();
}

void NarratorScript::Say(std::vector<std::string> clips, const void* owner) {
  Stop();
  if (clips.empty()) return;
  owner_ = owner;
  reading_ = StartCoroutine(Read(std::move(clips)));
}

void NarratorScript::StopFor(const void* owner) {
  if (owner_ && owner_ == owner) Stop();
}

void NarratorScript::Stop() {
  StopCoroutine(reading_);
  if (lineSounding_) {
    lineSounding_ = false;
    if (VoicePlayerScript* voice = VoicePlayerScript::Instance()) voice->Stop();
  }
  owner_ = nullptr;
}

void NarratorScript::OnSignalStarted(double length) {
  // A new signal cuts off the one before, so its end is the one that counts.
  heardSignal_ = true;
  signalEnd_ = Engine::Time::NowTicks() + Engine::SecondsToTicks(length);
  if (!lineSounding_) return;
  lineSounding_ = false;
  interrupted_ = true;
  Voice().Stop();
}

bool NarratorScript::SignalsClear() {
  const Engine::Ticks now = Engine::Time::NowTicks();
  // Also a signal that outlasts its expected end (or began unannounced) holds a line back.
  if (const HFSoundPlayerScript* signals = HFSoundPlayerScript::Instance(); signals && signals->IsPlaying()) {
    heardSignal_ = true;
    signalEnd_ = std::max(signalEnd_, now);
    return false;
  }
  return !heardSignal_ || now - signalEnd_ >= Engine::SecondsToTicks(SIGNAL_CLEARANCE);
}

Engine::Routine NarratorScript::Read(std::vector<std::string> clips) {
  for (std::size_t i = 0; i < clips.size();) {
    if (!SignalsClear()) co_await Engine::WaitUntil([this] { return SignalsClear(); });
    interrupted_ = false;
    try {
      Voice().Play(clips[i]);
    } catch (...) {
      // A missing clip ends the reading; the error goes on to the log.
      owner_ = nullptr;
      throw;
    }
    lineSounding_ = true;
    co_await Engine::WaitUntil([this] { return interrupted_ || !Voice().IsPlaying(); });
    if (interrupted_) continue;
    lineSounding_ = false;
    if (++i < clips.size()) co_await Engine::WaitForSeconds(LINE_GAP);
  }
  owner_ = nullptr;
}

}  // namespace Tarnvale
