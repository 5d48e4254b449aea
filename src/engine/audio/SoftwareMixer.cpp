/*
 * Turns queued commands and clip samples into an output buffer, with the work split between two
 * threads. The frame side keeps each clip alive in held_ and sends commands through commands_,
 * with backlog_ behind it when that queue is full. Render drains the commands into slots_, mixes
 * the live slots and returns ended voices through finished_. Clips are released and the backlog
 * moves only when Collect runs, directly or through another command.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {
constexpr std::size_t kChunkFrames = 1024;
// Maps 16-bit samples to -1 up to just under 1: 16384 becomes 0.5.
constexpr float kSampleScale = 1.0f / 32768.0f;
}  // namespace

SoftwareMixer::SoftwareMixer(Format format, std::size_t maxVoices, std::size_t commandCapacity)
    : format_(format),
      commands_(commandCapacity),
      // Every report answers one Play; at most the queued commands and the live voices
      // can be waiting to be reported, so this queue never refuses a report.
      finished_(commands_.Capacity() + maxVoices),
      slots_(maxVoices),
      scratch_(kChunkFrames * static_cast<std::size_t>(std::max(format.channels, 1))) {
  // These checks run after the members are built, which is why scratch_ counts at least one
  // channel: a negative count would become a huge size before this throw.
  if (format_.channels != 1 && format_.channels != 2)
    throw std::invalid_argument("SoftwareMixer: only mono and stereo output are supported.");
  if (format_.sampleRate <= 0) throw std::invalid_argument("SoftwareMixer: the sample rate must be positive.");
  if (maxVoices == 0) throw std::invalid_argument("SoftwareMixer: at least one voice is needed.");
}

// ---- frame side ----

void SoftwareMixer::Collect() {
  VoiceId done = 0;
  while (finished_.TryPop(done)) held_.erase(done);
  while (!backlog_.empty() && commands_.TryPush(backlog_.front())) backlog_.pop_front();
}

void SoftwareMixer::Submit(const Command& command) {
  Collect();
  // Commands keep their order: once one waits, every later one waits behind it.
  if (!backlog_.empty() || !commands_.TryPush(command)) backlog_.push_back(command);
}

void SoftwareMixer::PlayVoice(VoiceId voice, const VoiceStart& start) {
  if (!start.clip) return;
  // Held before the command is sent, because the command carries only a raw pointer and the audio
  // thread may use it as soon as the push lands.
  held_[voice] = start.clip;
  Submit({.kind = Kind::Play,
          .voice = voice,
          .clip = start.clip.get(),
          .offset = start.offset,
          .volume = start.volume,
          .loop = start.loop});
}

void SoftwareMixer::StopVoice(VoiceId voice) { Submit({.kind = Kind::Stop, .voice = voice}); }
void SoftwareMixer::SetVoiceVolume(VoiceId voice, float volume) {
  Submit({.kind = Kind::Volume, .voice = voice, .volume = volume});
}
void SoftwareMixer::SetVoiceLoop(VoiceId voice, bool loop) {
  Submit({.kind = Kind::Loop, .voice = voice, .loop = loop});
}
void SoftwareMixer::PauseVoice(VoiceId voice) { Submit({.kind = Kind::Pause, .voice = voice}); }
void SoftwareMixer::ResumeVoice(VoiceId voice) { Submit({.kind = Kind::Resume, .voice = voice}); }
void SoftwareMixer::SeekVoice(VoiceId voice, double offset) {
  Submit({.kind = Kind::Seek, .voice = voice, .offset = offset});
}

// ---- audio side ----

SoftwareMixer::Slot* SoftwareMixer::FindSlot(VoiceId voice) {
  for (auto& slot : slots_)
    if (slot.voice == voice) return &slot;
  return nullptr;
}

// Only marks the slot. It stays occupied until ReportFinished has queued the voice, so the frame
// side still learns that the clip can go.
void SoftwareMixer::Finish(Slot& slot) { slot.finished = true; }

void SoftwareMixer::Apply(const Command& c) {
  if (c.kind == Kind::Play) {
    // Voice 0 finds a free slot. For a 24000 Hz clip and 48000 Hz output, an offset of 2 seconds
    // starts at clip frame 48000 with a step of 0.5.
    Slot* slot = FindSlot(0);
    if (!slot) {
      // No room: the voice is dropped, and the frame side may let its clip go.
      finished_.TryPush(c.voice);
      return;
    }
    *slot = Slot{.voice = c.voice,
                 .clip = c.clip,
                 .position = std::max(0.0, c.offset) * c.clip->SampleRate(),
                 .step = static_cast<double>(c.clip->SampleRate()) / format_.sampleRate,
                 .volume = c.volume,
                 .loop = c.loop};
    return;
  }
  Slot* slot = FindSlot(c.voice);
  // Commands for a dropped or ended voice are ignored, so a seek cannot revive a finished one.
  if (!slot || slot->finished) return;
  switch (c.kind) {
    case Kind::Stop:
      Finish(*slot);
      break;
    case Kind::Volume:
      slot->volume = c.volume;
      break;
    case Kind::Loop:
      slot->loop = c.loop;
      break;
    case Kind::Pause:
      slot->paused = true;
      break;
    case Kind::Resume:
      slot->paused = false;
      break;
    case Kind::Seek:
      slot->position = std::max(0.0, c.offset) * slot->clip->SampleRate();
      break;
    case Kind::Play:
      break;
  }
}

void SoftwareMixer::ReportFinished() {
  for (auto& slot : slots_) {
    if (slot.voice == 0 || !slot.finished) continue;
    if (!finished_.TryPush(slot.voice)) return;  // tried again after the next buffer
    slot = Slot{};
  }
}

void SoftwareMixer::MixVoice(Slot& slot, float* out, std::size_t frames) {
  const std::int16_t* samples = slot.clip->Samples().data();
  const std::int64_t length = slot.clip->Frames();
  const int clipChannels = slot.clip->Channels();
  const int outChannels = format_.channels;
  // An empty clip finishes even when it loops; there is no frame to read and no length to wrap by.
  if (length == 0) {
    Finish(slot);
    return;
  }
  for (std::size_t i = 0; i < frames; ++i) {
    if (slot.position >= static_cast<double>(length)) {
      if (!slot.loop) break;
      // The remainder handles an overshoot of several lengths, as after a far seek: position 250.5
      // in a clip of 100 frames becomes 50.5.
      slot.position = std::fmod(slot.position, static_cast<double>(length));
    }
    auto i0 = static_cast<std::int64_t>(slot.position);
    auto frac = static_cast<float>(slot.position - static_cast<double>(i0));
    // At the last frame a looping voice blends towards the first; any other blends with itself,
    // which avoids reading past the end.
    std::int64_t i1 = i0 + 1 < length ? i0 + 1 : (slot.loop ? 0 : i0);
    auto at = [&](int channel) {
      float a = samples[i0 * clipChannels + channel];
      float b = samples[i1 * clipChannels + channel];
      return (a + (b - a) * frac) * kSampleScale * slot.volume;
    };
    float* frame = out + i * static_cast<std::size_t>(outChannels);
    if (outChannels == 1) {
      frame[0] += clipChannels == 1 ? at(0) : (at(0) + at(1)) * 0.5f;
    } else {
      float left = at(0);
      frame[0] += left;
      frame[1] += clipChannels == 1 ? left : at(1);
    }
    slot.position += slot.step;
  }
  // Checked after the loop too, so a voice that reaches its end on the last frame of this buffer
  // finishes now and not one buffer later.
  if (!slot.loop && slot.position >= static_cast<double>(length)) Finish(slot);
}

void SoftwareMixer::Render(float* out, std::size_t frames) {
  // All waiting commands apply before any mixing, so a Play and a Stop that arrive together make
  // no sound.
  Command command;
  while (commands_.TryPop(command)) Apply(command);
  const std::size_t count = frames * static_cast<std::size_t>(format_.channels);
  std::fill(out, out + count, 0.0f);
  for (auto& slot : slots_)
    if (slot.voice != 0 && !slot.finished && !slot.paused) MixVoice(slot, out, frames);
  // Clamped after the voices are summed: two at 0.75 add up to 1.5 and come out as 1.
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  ReportFinished();
}

void SoftwareMixer::Render(std::int16_t* out, std::size_t frames) {
  const auto channels = static_cast<std::size_t>(format_.channels);
  while (frames > 0) {
    std::size_t n = std::min(frames, kChunkFrames);
    // A full Render per chunk, limited by the size of scratch_, so new commands can take effect
    // between chunks. 2500 frames are done as 1024, 1024 and 452.
    Render(scratch_.data(), n);
    for (std::size_t i = 0; i < n * channels; ++i)
      out[i] = static_cast<std::int16_t>(std::lrint(scratch_[i] * 32767.0f));
    out += n * channels;
    frames -= n;
  }
}

}  // namespace Engine
