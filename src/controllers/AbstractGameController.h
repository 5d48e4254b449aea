// AbstractGameController<T>: the base of every scene controller, a singleton of its own
// type T. It gives every scene the same start-up (one touch at a time, a random generator
// seeded from the clock, a first look at headphones and volume), the same guard of the
// sound path while the scene runs, and the home button that leaves the scene: from the
// puzzle scenes to the level menu, from every other scene to the main menu, and out of
// the app in a build of one scene.
//
// The guard: plugging headphones in opens the headphones popup and unplugging them
// closes it. Without headphones, the volume popup opens when the volume falls below
// VOLUME_THRESHOLD and closes when it comes back to it or above; only crossings count, so
// a volume that is already low as the scene opens shows no popup until it has risen and
// fallen again. Unplugging reads the volume again (unless the scene opened with the
// headphones in) and closes the volume popup when the volume is at the threshold or
// above by then.
//
// Derived controllers call each step of the base first and add their own after it: the
// creation step (Awake), the activation step (OnEnable, which routes every click of the
// scene to OnClicked, and the monitors' news to OnVolumeChanged and OnHeadphonesChanged),
// the first-frame step (Start) and the deactivation step (OnDisable).
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "input/InputManager.h"
#include "shell/AbstractSingletonScript.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/TextKeys.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HeadphoneControllerScript.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/VolumePopupPanelScript.h"

namespace Tarnvale {

namespace GameControllerSteps {
// Multi-touch off; the random generator seeded with the low 32 bits of the local clock.
void SetUpInputAndRandom();
// The scene the home button leads to from `sceneName`.
const char* HomeTarget(const std::string& sceneName);
// The scene's monitors and notice panels; a scene without one is misbuilt and fails
// here, naming it.
HeadphoneControllerScript& Headphones();
DeviceVolumeControllerScript& DeviceVolume();
HeadphonesPopupPanelScript& HeadphonesPopup();
VolumePopupPanelScript& VolumePopup();
}  // namespace GameControllerSteps

template <class T>
class AbstractGameController : public AbstractSingletonScript<T> {
 public:
  // Delay of the opening sequence of the activities and the level menu, in seconds.
  static constexpr float INITIAL_START_DELAY = 0.5f;
  // Media volume (a fraction of the maximum) below which the toy may not hear the signals.
  static constexpr float VOLUME_THRESHOLD = 0.6f;
  // Shifts of the top and bottom bars on screens wider than 19:9, in canvas units.
  static constexpr float Y_TOP_SHIFT_OVER_19_9 = 13.0f;
  static constexpr float Y_BOTTOM_SHIFT_OVER_19_9 = -7.0f;
  // Wait between a click on the home button and the start of the scene change.
  static constexpr float HOME_SCENE_CHANGE_DELAY = 0.1f;

  // Raised by CloseScene.
  Engine::Event<> Close;
  // Raised when the home button of the scene is clicked, before the scene is left; one
  // event per controller type.
  static inline Engine::StaticEvent<> HomeButtonClicked;

  virtual void CloseScene() { Close.Raise(); }

  void SendHomeButtonClickedEvent() { HomeButtonClicked.Raise(); }

  // Quits the app after `delay` seconds (at once for none).
  Engine::Routine QuitCoroutine(float delay) {
    if (delay > 0) co_await Engine::WaitForSeconds(delay);
    Engine::Platform::Quit();
  }

  // Changes to `sceneName` after `delay` seconds, and never before the next frame.
  Engine::Routine ChangeScene(std::string sceneName, float delay) {
    co_await Engine::WaitForSeconds(delay);
    SceneManager::ChangeScene(sceneName, 0);
  }

  bool IsVolumeOverThreshold() const { return isVolumeOverThreshold; }
  bool HasVolumeBeenChecked() const { return hasVolumeBeenChecked; }

 protected:
  // The creation step.
  void Awake() override {
    AbstractSingletonScript<T>::Awake();
    if (this->IsDuplicate()) return;
    GameControllerSteps::SetUpInputAndRandom();
  }

  // The first-frame step: what headphones and volume are like as the scene opens. No
  // popup is opened here; the guards react to later changes only.
  void Start() override {
    if (this->IsDuplicate()) return;
    if (GameControllerSteps::Headphones().AreHeadphonesConnected())
      hasVolumeBeenChecked = true;
    else
      isVolumeOverThreshold = GameControllerSteps::DeviceVolume().GetVolumeLevel() >= VOLUME_THRESHOLD;
  }

  // The activation step.
  void OnEnable() override {
    if (this->IsDuplicate()) return;
    subscriptions_.Add(InputManager::ClickHandler::Clicked,
                       [this](Engine::GameObject* clicked) { OnClicked(clicked); });
    subscriptions_.Add(DeviceVolumeControllerScript::VolumeChanged, [this](float volume) { OnVolumeChanged(volume); });
    subscriptions_.Add(HeadphoneControllerScript::HeadphonesChange,
                       [this](bool status) { OnHeadphonesChanged(status); });
  }

  // The deactivation step.
  void OnDisable() override { subscriptions_.Clear(); }

  virtual void OnHeadphonesChanged(bool status) {
    if (status) {
      GameControllerSteps::HeadphonesPopup().OpenHeadphonesPopup(TextKeys::POPUP_HEADPHONES_TITLE,
                                                                 TextKeys::POPUP_HEADPHONES_MESSAGE, true);
      return;
    }
    // The volume changes heard while the headphones were in were ignored: catch up on
    // them, unless the scene opened with the headphones in and the volume was never read.
    const bool reread = !hasVolumeBeenChecked;
    if (reread) isVolumeOverThreshold = GameControllerSteps::DeviceVolume().GetVolumeLevel() >= VOLUME_THRESHOLD;
    GameControllerSteps::HeadphonesPopup().CloseHeaphonesPopup();
    // A volume warning opened before the headphones went in would otherwise stay open
    // over a volume that was turned up meanwhile, asking for more than the device has.
    if (reread && isVolumeOverThreshold) GameControllerSteps::VolumePopup().CloseVolumePopup();
  }

  virtual void OnVolumeChanged(float volume) {
    if (GameControllerSteps::Headphones().AreHeadphonesConnected()) return;
    if (isVolumeOverThreshold && volume < VOLUME_THRESHOLD) {
      isVolumeOverThreshold = false;
      GameControllerSteps::VolumePopup().OpenVolumePopup(TextKeys::POPUP_VOL_TITLE, TextKeys::POPUP_VOL_MESSAGE);
    } else if (!isVolumeOverThreshold && volume >= VOLUME_THRESHOLD) {
      isVolumeOverThreshold = true;
      GameControllerSteps::VolumePopup().CloseVolumePopup();
    }
  }

  // The home button: any other click is ignored.
  virtual void OnClicked(Engine::GameObject* clicked) {
    if (!clicked || clicked->Name() != SceneObjectName::HOME_BUTTON) return;
    InputManager::DisableTouch();
    InputManager::DisableCameraTouch();
    SendHomeButtonClickedEvent();
    if (Engine::Scenes::SceneCountInBuildSettings() == 1) {
      Engine::Platform::Quit();
      return;
    }
    const char* target = GameControllerSteps::HomeTarget(Engine::Scenes::ActiveScene().Name());
    this->StartCoroutine(ChangeScene(target, HOME_SCENE_CHANGE_DELAY));
  }

  // Last known side of the threshold: true when the volume was at or above it.
  bool isVolumeOverThreshold = false;
  // Set on the first frame when headphones were plugged in then; while set, unplugging
  // them does not read the volume again.
  bool hasVolumeBeenChecked = false;

 private:
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale
