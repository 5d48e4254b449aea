// The single-output player base: a singleton component that plays named clips through
// the one audio output on its own object, at a reference volume, with delayed plays,
// louder and softer plays, pause, stop and volume fades. The concrete player (its type
// parameter) says how a clip name becomes a clip by overriding getClip.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {

template <class T>
class NoDictPlayerScript : public AbstractSingletonScript<T> {
 public:
  using ClipPtr = std::shared_ptr<Engine::AudioClip>;

  // The output's current volume.
  virtual float Volume() const { return Output().Volume(); }
  // Clamped to 0..1; becomes the reference volume too.
  virtual void SetVolume(float value) {
    SetRefVolume(value);
    Output().SetVolume(refVolume);
  }

  bool Loop() const { return Output().Loop(); }
  void SetLoop(bool loop) { Output().SetLoop(loop); }
  bool IsPlaying() const { return Output().IsPlaying(); }
  bool IsPaused() const { return isPaused_; }

  // The name of the clip on the output; empty when it has none.
  std::string Clip() const {
    const auto& clip = Output().Clip();
    return clip ? clip->Name() : std::string();
  }
  void SetClip(const std::string& clipName) { Output().SetClip(getClip(clipName)); }

  // The clip of this name, loaded on first use and kept.
  virtual ClipPtr getClip(const std::string& clipName) = 0;

  virtual void Pause() {
    isPaused_ = true;
    Output().Pause();
  }
  virtual void UnPause() {
    isPaused_ = false;
    Output().UnPause();
  }

  // Silences the output and drops everything still pending on the player: its routines
  // and every tween of its object, so a fade or a delayed play never fires afterwards.
  virtual void Stop() {
    Output().Stop();
    this->StopAllCoroutines();
    Engine::Tweens::Cancel(&this->gameObject());
  }

  virtual void Play() {
    Stop();
    auto& out = Output();
    if (!out.Clip()) throw std::runtime_error("No clip to play in the audio source.");
    out.SetVolume(RefVolume());
    out.Play();
  }
  // At this volume for this play only; the reference volume stays.
  virtual void Play(float volume) {
    Stop();
    auto& out = Output();
    out.SetVolume(volume);
    out.Play();
  }
  virtual void Play(const std::string& clipName) {
    SetClip(clipName);
    Play();
  }
  virtual void Play(const std::string& clipName, float volume) {
    SetClip(clipName);
    Play(volume);
  }

  virtual void PlayWithDelay(double delay) {
    Later(delay, [](T& p) { p.Play(); });
  }
  virtual void PlayWithDelay(double delay, float volume) {
    Later(delay, [volume](T& p) { p.Play(volume); });
  }
  virtual void PlayWithDelay(double delay, const std::string& clipName) {
    Later(delay, [clipName](T& p) { p.Play(clipName); });
  }
  virtual void PlayWithDelay(double delay, const std::string& clipName, float volume) {
    Later(delay, [clipName, volume](T& p) { p.Play(clipName, volume); });
  }

  virtual void PlayLouder(float deltaVolume) { Play(RefVolume() + deltaVolume); }
  virtual void PlaySofter(float deltaVolume) { Play(RefVolume() - deltaVolume); }
  virtual void PlayLouder(const std::string& clipName, float deltaVolume) {
    SetClip(clipName);
    PlayLouder(deltaVolume);
  }
  virtual void PlaySofter(const std::string& clipName, float deltaVolume) {
    SetClip(clipName);
    PlaySofter(deltaVolume);
  }

  void FadeOut(double time) { FadeBetween(Output().Volume(), 0.f, time); }
  void FadeIn(double time) { FadeBetween(0.f, RefVolume(), time); }
  void FadeTo(float volume, double time) { FadeBetween(Output().Volume(), std::clamp(volume, 0.f, 1.f), time); }

 protected:
  // The first frame: take over the output of this object and its configured volume.
  void Start() override { Bind(); }

  // Binds the output at the latest on the first use, so a caller that reaches the
  // player before its first frame finds the same state the first frame would give.
  void Bind() {
    if (bound_) return;
    auto* found = this->template GetComponent<Engine::AudioSource>();
    // Left unbound, so an output added to the object later is still taken up.
    if (!found) throw MissingOutput();
    audioSource = found;
    bound_ = true;
    auto& out = *found;
    out.SetPlayOnAwake(false);
    out.SetLoop(false);
    refVolume = out.Volume();
  }

  Engine::AudioSource& Output() const {
    const_cast<NoDictPlayerScript*>(this)->Bind();
    Engine::AudioSource* out = audioSource.Get();
    if (!out) throw MissingOutput();
    return *out;
  }

  // The reference volume is only reached through these: binding takes it from the
  // output, so read before the binding it would be the default, and written before it
  // would be overwritten.
  float RefVolume() const {
    const_cast<NoDictPlayerScript*>(this)->Bind();
    return refVolume;
  }
  // Clamped to 0..1.
  void SetRefVolume(float value) {
    Bind();
    refVolume = std::clamp(value, 0.f, 1.f);
  }

  // The cached clip of this name, or the one loaded from `path` (then kept under the
  // name); raises `missingMessage` when the resource is absent, caching nothing.
  ClipPtr CachedClip(const std::string& clipName, const std::string& path, const std::string& missingMessage) {
    if (auto it = clipDict.find(clipName); it != clipDict.end()) return it->second;
    ClipPtr clip = Engine::Resources::Load<Engine::AudioClip>(path);
    if (!clip) throw std::runtime_error(missingMessage);
    clipDict.emplace(clipName, clip);
    return clip;
  }

  void CancelFade() {
    if (Engine::Tweens::IsTweening(fadingTween)) Engine::Tweens::Cancel(fadingTween);
    fadingTween = {};
  }

  Engine::Ref<Engine::AudioSource> audioSource;
  std::map<std::string, ClipPtr> clipDict;
  Engine::TweenId fadingTween;

 private:
  template <class F>
  void Later(double delay, F action) {
    Engine::Ref<T> self(static_cast<T*>(this));
    Engine::Tweens::DelayedCall(&this->gameObject(), delay, [self, action] {
      if (T* p = self.Get()) action(*p);
    });
  }

  std::runtime_error MissingOutput() const {
    return std::runtime_error("Player <" + this->Name() + "> has no audio output.");
  }

  void FadeBetween(float from, float to, double time) {
    CancelFade();
    Engine::Ref<Engine::AudioSource> out = &Output();
    fadingTween = Engine::Tweens::Value(&this->gameObject(), from, to, time, [out](float v) {
                    if (auto* o = out.Get()) o->SetVolume(v);
                  }).Id();
  }

  float refVolume = 1.f;
  bool bound_ = false;
  bool isPaused_ = false;
};

}  // namespace Tarnvale
