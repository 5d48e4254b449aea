#include "audio/MusicPlayerScript.h"

#include "audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "shell/ListExtensions.h"
#include "shell/SceneManager.h"

namespace Tarnvale {

void MusicPlayerScript::Awake() {
  AbstractPlayerScript::Awake();
  if (IsDuplicate()) return;
  clipDict = ListExtensions::CreateDictionaryByNames(Engine::Resources::LoadAll<Engine::AudioClip>(resourcesPath));
}

void MusicPlayerScript::Start() {
  AbstractPlayerScript::Start();
  SetLoop(true);
  if (startingMusic.empty()) return;
  SetClip(startingMusic);
  if (!AudioManager::IsMusicMute()) Play();
}

void MusicPlayerScript::OnEnable() {
  AbstractPlayerScript::OnEnable();
  if (IsDuplicate()) return;
  subscriptions_.Add(SceneManager::SceneExit, [this] { OnSceneExit(); });
}

void MusicPlayerScript::OnDisable() {
  subscriptions_.Clear();
  AbstractPlayerScript::OnDisable();
}

void MusicPlayerScript::OnSceneExit() {
  if (!IsPlaying()) return;
  fadingTime = SceneManager::TransitionTime();
  Stop();
}

void MusicPlayerScript::SetVolume(float value) {
  FadeTo(value, fadingTime);
  SetRefVolume(value);
}

void MusicPlayerScript::Stop() {
  CancelPlayerTweens();
  FadeOut(fadingTime);
  Engine::Ref<MusicPlayerScript> self(this);
  pendingStop_ = Engine::Tweens::DelayedCall(&gameObject(), fadingTime, [self] {
                   if (auto* p = self.Get()) p->AbstractPlayerScript::Stop();
                 }).Id();
}

void MusicPlayerScript::Play() {
  CancelPlayerTweens();
  // A fade-in starts from silence: the clip must not sound at the old volume until the
  // fade's first step.
  auto& out = Output();
  out.SetVolume(0);
  out.Play();
  FadeIn(fadingTime);
}

void MusicPlayerScript::Play(float volume) {
  CancelPlayerTweens();
  auto& out = Output();
  out.SetVolume(0);
  out.Play();
  FadeTo(volume, fadingTime);
}

void MusicPlayerScript::CrossFadePlay(const std::string& clipName) {
  CrossFade([clipName](MusicPlayerScript& p) { p.Play(clipName); });
}

void MusicPlayerScript::CrossFadePlay(const std::string& clipName, float volume) {
  CrossFade([clipName, volume](MusicPlayerScript& p) { p.Play(clipName, volume); });
}

template <class F>
void MusicPlayerScript::CrossFade(F play) {
  if (!IsPlaying()) {
    play(*this);
    return;
  }
  Stop();
  // The next clip takes the place of the stop that waits for the same moment: the base
  // stop would cancel every tween of the player, the next clip's start among them.
  Engine::Tweens::Cancel(pendingStop_);
  Engine::Ref<MusicPlayerScript> self(this);
  Engine::Tweens::DelayedCall(&gameObject(), fadingTime, [self, play] {
    auto* p = self.Get();
    if (!p) return;
    try {
      play(*p);
    } catch (...) {
      // With the pending stop gone, a start that fails would leave the faded clip
      // playing at volume 0 for good: silence it as that stop would have, and let the
      // error go on to the log.
      p->AbstractPlayerScript::Stop();
      throw;
    }
  });
}

void MusicPlayerScript::RaiseVolume(float delta, double time) { FadeTo(Output().Volume() + delta, time); }

void MusicPlayerScript::LowerVolume(float delta, double time) { FadeTo(Output().Volume() - delta, time); }

void MusicPlayerScript::CancelPlayerTweens() {
  Engine::Tweens::Cancel(&gameObject());
  fadingTween = {};
  pendingStop_ = {};
}

}  // namespace Tarnvale
