/*
 * Keeps sounds in two parts: sounds_ holds the lasting record of what was started, while live_
 * ties a voice id to its record and to the timeline that works out when it ends. Calls that alter
 * playback change the timeline at the current frame tick, then UpdateEnd copies the new end into
 * the record, so an end is known ahead of time and no event is needed when a sound runs out.
 */
#include "engine/backend/headless/Loudspeaker.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace Engine::Headless {

std::optional<double> PlayedSound::EndSeconds() const {
  if (!end) return std::nullopt;
  return TicksToSeconds(*end);
}

// Changes are appended as they happen, so they lie in time order and the search can stop at the
// first later one. With a start volume of 1 and changes to 0.5 at tick 100 and 0.2 at tick 200,
// tick 150 gives 0.5 and tick 200 gives 0.2.
float PlayedSound::VolumeAt(Ticks t) const {
  float v = volume;
  for (const auto& [at, value] : volumeChanges) {
    if (at > t) break;
    v = value;
  }
  return v;
}

Loudspeaker& Loudspeaker::Current() {
  auto* speaker = dynamic_cast<Loudspeaker*>(Mixer::Current().get());
  // A null mixer ends here too, since the cast of a null pointer is null.
  if (!speaker) throw std::logic_error("The installed mixer is not the headless loudspeaker.");
  return *speaker;
}

Loudspeaker::Live* Loudspeaker::Find(VoiceId voice) {
  auto it = live_.find(voice);
  return it == live_.end() ? nullptr : &it->second;
}

void Loudspeaker::UpdateEnd(Live& live) {
  auto& record = sounds_[live.record];
  // The end of a cut-off sound is final.
  if (record.cutOff) return;
  Ticks end = live.timeline.EndTick();
  record.end = end == PlaybackTimeline::kNever ? std::nullopt : std::optional<Ticks>(end);
}

void Loudspeaker::PlayVoice(VoiceId voice, const VoiceStart& start) {
  if (!start.clip) return;
  Ticks now = Time::NowTicks();
  // Drops voices that ran out by themselves, so live_ does not grow with every sound played; their
  // records stay.
  std::erase_if(live_, [now](const auto& entry) { return entry.second.timeline.Ended(now); });
  PlayedSound record;
  record.voice = voice;
  record.clip = start.clip->Name();
  record.start = now;
  record.volume = start.volume;
  record.oneShot = start.oneShot;
  record.loop = start.loop;
  record.offset = start.offset;
  sounds_.push_back(std::move(record));
  // The record is held by index because sounds_ may move its elements when it grows.
  Live live{sounds_.size() - 1,
            PlaybackTimeline(start.clip->LengthTicks(), SecondsToTicks(start.offset), now, start.loop)};
  UpdateEnd(live);
  live_[voice] = live;
}

void Loudspeaker::StopVoice(VoiceId voice) {
  auto* live = Find(voice);
  if (!live) return;
  Ticks now = Time::NowTicks();
  // A voice that had already run out keeps its natural end and does not count as cut off.
  if (!live->timeline.Ended(now)) {
    auto& record = sounds_[live->record];
    record.end = now;
    record.cutOff = true;
  }
  // Comes last, as `live` points into the map.
  live_.erase(voice);
}

void Loudspeaker::SetVoiceVolume(VoiceId voice, float volume) {
  auto* live = Find(voice);
  // A paused voice still takes the change; an ended one does not.
  if (!live || live->timeline.Ended(Time::NowTicks())) return;
  sounds_[live->record].volumeChanges.emplace_back(Time::NowTicks(), volume);
}

void Loudspeaker::SetVoiceLoop(VoiceId voice, bool loop) {
  if (auto* live = Find(voice)) {
    live->timeline.SetLoop(Time::NowTicks(), loop);
    UpdateEnd(*live);
  }
}

void Loudspeaker::PauseVoice(VoiceId voice) {
  if (auto* live = Find(voice)) {
    if (live->timeline.Ended(Time::NowTicks())) return;
    live->timeline.Pause(Time::NowTicks());
    UpdateEnd(*live);
  }
}

void Loudspeaker::ResumeVoice(VoiceId voice) {
  if (auto* live = Find(voice)) {
    live->timeline.Resume(Time::NowTicks());
    UpdateEnd(*live);
  }
}

void Loudspeaker::SeekVoice(VoiceId voice, double offset) {
  if (auto* live = Find(voice)) {
    live->timeline.Seek(Time::NowTicks(), SecondsToTicks(offset));
    UpdateEnd(*live);
  }
}

std::vector<PlayedSound> Loudspeaker::SoundsOf(const std::string& clip) const {
  std::vector<PlayedSound> out;
  std::copy_if(sounds_.begin(), sounds_.end(), std::back_inserter(out),
               [&](const PlayedSound& s) { return s.clip == clip; });
  return out;
}

std::vector<PlayedSound> Loudspeaker::SoundsSince(Ticks since) const {
  std::vector<PlayedSound> out;
  std::copy_if(sounds_.begin(), sounds_.end(), std::back_inserter(out),
               [&](const PlayedSound& s) { return s.start >= since; });
  return out;
}

std::vector<std::string> Loudspeaker::Sounding() const {
  Ticks now = Time::NowTicks();
  std::vector<std::string> out;
  for (const auto& record : sounds_) {
    auto it = live_.find(record.voice);
    if (it == live_.end()) continue;
    const auto& timeline = it->second.timeline;
    if (!timeline.Paused() && !timeline.Ended(now)) out.push_back(record.clip);
  }
  return out;
}

bool Loudspeaker::IsSounding(const std::string& clip) const {
  auto now = Sounding();
  return std::find(now.begin(), now.end(), clip) != now.end();
}

}  // namespace Engine::Headless
