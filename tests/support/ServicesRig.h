// The services object of a test scene, as an activity's scene has it: the headphone and
// volume monitors and the progress store on an object named "Services", with the players
// a test asks for, each on an object of its own and silent until it is played.
#pragma once

#include "audio/MusicPlayerScript.h"
#include "audio/SfxPlayerScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "shell/StateControllerScript.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HFSoundPlayerScript.h"
#include "signalling/HeadphoneControllerScript.h"

namespace TestSupport {

struct ServicesParts {
  bool signals = false;  // the signal player that drives the toy
  bool music = false;    // the music player, with no tune to start
};

template <class Player>
Player* AddSilentPlayer(Engine::GameObject* services, const char* name) {
  auto* object = Engine::GameObject::Create(name, services);
  object->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
  return object->AddComponent<Player>();
}

// Always with the player of the sound effects.
inline Engine::GameObject* BuildServices(ServicesParts parts = {}) {
  auto* services = Engine::GameObject::Create("Services");
  Engine::GameObject::Create("HeadphoneController", services)->AddComponent<Tarnvale::HeadphoneControllerScript>();
  Engine::GameObject::Create("DeviceVolumeController", services)
      ->AddComponent<Tarnvale::DeviceVolumeControllerScript>();
  services->AddComponent<Tarnvale::StateControllerScript>();
  if (parts.signals) AddSilentPlayer<Tarnvale::HFSoundPlayerScript>(services, "HFSoundPlayer");
  AddSilentPlayer<Tarnvale::SfxPlayerScript>(services, "SfxPlayer");
  if (parts.music) AddSilentPlayer<Tarnvale::MusicPlayerScript>(services, "MusicPlayer");
  return services;
}

}  // namespace TestSupport
