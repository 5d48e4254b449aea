/*
 * Each sound is a Voice that pairs a timeline on the frame clock with an id in a mixer. StartVoice
 * creates both sides, and every later change is made to both, so that what the source reports
 * matches what is heard. Whether a voice is over is asked of its timeline, never of the mixer;
 * ended voices stay stored until they are pruned, cut or replaced.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
Ticks Now() { return Time::NowTicks(); }
}  // namespace

// Paused voices are visited too, unless they have ended; ended ones are skipped, so the mixer gets
// no calls for them.
template <class F>
void AudioSource::ForEachLiveVoice(F&& fn) {
  if (main_ && !main_->timeline.Ended(Now())) fn(*main_);
  for (auto& voice : oneShots_)
    if (!voice.timeline.Ended(Now())) fn(voice);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again neither interrupts it nor loses a pending position.
  if (clip == clip_) return;
  CutMain();
  clip_ = std::move(clip);
  pendingPosition_ = 0;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // Each voice keeps its own scale: at volume 0.5, a one-shot of scale 0.8 sounds at 0.4.
  ForEachLiveVoice([this](Voice& v) { v.mixer->SetVoiceVolume(v.id, volume_ * v.scale); });
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (main_ && !main_->timeline.Ended(Now())) {
    main_->timeline.SetLoop(Now(), loop);
    main_->mixer->SetVoiceLoop(main_->id, loop);
  }
}

bool AudioSource::IsPlaying() const {
  auto sounding = [](const Voice& v) { return !v.timeline.Paused() && !v.timeline.Ended(Now()); };
  if (main_ && sounding(*main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), sounding);
}

double AudioSource::Time() const {
  if (main_ && !main_->timeline.Ended(Now())) return TicksToSeconds(main_->timeline.Position(Now()));
  // Once the main clip has run out this reads 0, as Play cleared the pending position, unless
  // SetTime has set a new one.
  return TicksToSeconds(pendingPosition_);
}

void AudioSource::SetTime(double seconds) {
  if (!clip_) return;
  Ticks position = std::clamp<Ticks>(SecondsToTicks(seconds), 0, clip_->LengthTicks());
  if (main_ && !main_->timeline.Ended(Now())) {
    main_->timeline.Seek(Now(), position);
    main_->mixer->SeekVoice(main_->id, TicksToSeconds(position));
  } else {
    pendingPosition_ = position;
  }
}

bool AudioSource::CanPlay() const {
  if (Enabled() && gameObject().ActiveInHierarchy()) return true;
  Log::Write("Can not play a disabled audio source");
  return false;
}

AudioSource::Voice AudioSource::StartVoice(const std::shared_ptr<AudioClip>& clip, Ticks position, bool loop,
                                           float scale, bool oneShot) {
  Voice voice;
  voice.id = Mixer::NextVoiceId();
  // The voice holds on to the mixer that started it, so later calls for its id reach that one even
  // if another has been installed since.
  voice.mixer = Mixer::Current();
  voice.timeline = PlaybackTimeline(clip->LengthTicks(), position, Now(), loop);
  voice.scale = scale;
  voice.mixer->PlayVoice(voice.id, Mixer::VoiceStart{.clip = clip,
                                                     .offset = TicksToSeconds(position),
                                                     .volume = volume_ * scale,
                                                     .loop = loop,
                                                     .oneShot = oneShot});
  return voice;
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay()) return;
  CutMain();
  // After CutMain, so a paused main voice is not resumed just to be cut; paused one-shots do sound
  // again.
  UnPause();
  Ticks position = pendingPosition_;
  // The pending position serves one start; the next Play begins at 0 unless SetTime is called
  // again.
  pendingPosition_ = 0;
  main_ = StartVoice(clip_, position, loop_, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  PruneOneShots();
  // A negative scale becomes 0, but there is no upper limit here.
  oneShots_.push_back(StartVoice(clip, 0, false, std::max(volumeScale, 0.0f), true));
}

void AudioSource::Cut(Voice& voice) {
  if (!voice.timeline.Ended(Now())) voice.mixer->StopVoice(voice.id);
}

void AudioSource::CutMain() {
  if (main_) Cut(*main_);
  main_.reset();
}

void AudioSource::Stop() {
  CutMain();
  for (auto& voice : oneShots_) Cut(voice);
  oneShots_.clear();
  paused_ = false;
  pendingPosition_ = 0;
}

void AudioSource::Pause() {
  if (paused_) return;
  paused_ = true;
  ForEachLiveVoice([](Voice& v) {
    v.timeline.Pause(Now());
    v.mixer->PauseVoice(v.id);
  });
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  ForEachLiveVoice([](Voice& v) {
    // A one-shot started during the pause was never paused itself, so it has nothing to resume.
    if (!v.timeline.Paused()) return;
    v.timeline.Resume(Now());
    v.mixer->ResumeVoice(v.id);
  });
}

void AudioSource::PruneOneShots() {
  // Runs before each new one-shot, so finished voices do not pile up in a source that is never
  // stopped.
  std::erase_if(oneShots_, [](const Voice& v) { return v.timeline.Ended(Now()); });
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
