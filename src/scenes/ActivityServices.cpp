/*
 * Assembles the objects behind an activity's screen: the popup services first, then a services
 * object that carries the state controller and the back-key handler, with the monitors and sound
 * players as its children. The scene hands in the tune and gets back the text controller for its
 * labels.
 */
#include "scenes/ActivityServices.h"

#include "audio/MusicPlayerScript.h"
#include "audio/SfxPlayerScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "input/BackButtonScript.h"
#include "input/HomeBackButtonScript.h"
#include "scenes/PopupBuilder.h"
#include "shell/StateControllerScript.h"
#include "shell/TextControllerScript.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HFSoundPlayerScript.h"
#include "signalling/HeadphoneControllerScript.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;

// A player on an output of its own, which only sounds when the player asks it to.
template <class Player>
Player* AddPlayer(GameObject* parent, const std::string& name) {
  // The source goes on before the player, so it is already on the object, with automatic playing
  // off, when the player is added.
  auto* object = GameObject::Create(name, parent);
  object->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
  return object->AddComponent<Player>();
}

}  // namespace

TextControllerScript& ActivityServices::Build(const std::string& music, BackKey back) {
  Engine::BuildScope scope;
  GameObject* popups = PopupBuilder::BuildPopupServices();
  auto* services = GameObject::Create(SERVICES_NAME);
  services->AddComponent<StateControllerScript>();
  if (back == BackKey::Home)
    services->AddComponent<HomeBackButtonScript>();
  else
    services->AddComponent<BackButtonScript>();
  GameObject::Create(HEADPHONE_CONTROLLER_NAME, services)->AddComponent<HeadphoneControllerScript>();
  GameObject::Create("DeviceVolumeController", services)->AddComponent<DeviceVolumeControllerScript>();
  AddPlayer<MusicPlayerScript>(services, "MusicPlayer")->startingMusic = music;
  AddPlayer<SfxPlayerScript>(services, "SfxPlayer");
  AddPlayer<HFSoundPlayerScript>(services, "HFSoundPlayer");
  // Relies on BuildPopupServices putting a TextControllerScript on the object it returns.
  return *popups->GetComponent<TextControllerScript>();
}

}  // namespace Tarnvale::Scenes
