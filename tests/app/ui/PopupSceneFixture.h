// A scene with the notice popups over a full-screen scene button, as a scene of the app
// builds them: the popup services, the scene's own canvas, the popup canvas with the four
// panels. It records the panels' events and the clicks that reach the scene, and reads
// what the child sees of each popup.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/PopupBuilder.h"
#include "shell/LocalizationManager.h"
#include "support/UiTree.h"
#include "ui/ConfirmationPopupScript.h"
#include "ui/FaderScript.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/IntroPopupPanelScript.h"
#include "ui/IntroPopupScript.h"
#include "ui/SequencePopupPanelScript.h"
#include "ui/VolumePopupPanelScript.h"
#include "ui/VolumePopupScript.h"

namespace PopupTest {

using Builder = Tarnvale::Scenes::PopupBuilder;

// Stands for whatever the scene has under its popups: every tap there lands on it.
class SceneButton : public Engine::Component, public Engine::PointerClickHandler {
 public:
  int clicks = 0;
  void OnPointerClick(Engine::PointerEventData&) override { ++clicks; }
};

// Far from the centre, where every popup box is: a tap here lands on a dark background.
inline constexpr Engine::Vec2 kOutsideTheBox{60, 60};

class PopupSceneFixture : public testing::Test {
 protected:
  static constexpr const char* kScene = "Popups";
  static constexpr int kFade = 12;  // frames of a standard fade of 0.2 s at 60 Hz

  void SetUp() override {
    Engine::Scenes::Register(kScene, [this] {
      Builder::BuildPopupServices();
      auto* canvas = TestSupport::MakeCanvas("Scene Canvas");
      auto* button = TestSupport::MakeBox("Scene Button", canvas, {960, 540}, {1920, 1080});
      sceneButton = button->AddComponent<SceneButton>();
      popups = Builder::BuildNoticePopups();
    });
    Subscribe(Tarnvale::HeadphonesPopupPanelScript::HeadphonesPopupOpen, "headphones open");
    Subscribe(Tarnvale::HeadphonesPopupPanelScript::HeadphonesPopupClose, "headphones close");
    Subscribe(Tarnvale::VolumePopupPanelScript::VolumePopupOpen, "volume open");
    Subscribe(Tarnvale::VolumePopupPanelScript::VolumePopupClose, "volume close");
    Subscribe(Tarnvale::SequencePopupPanelScript::SequencePopupOpen, "transfer open");
    Subscribe(Tarnvale::SequencePopupPanelScript::SequencePopupClose, "transfer close");
    Subscribe(Tarnvale::IntroPopupPanelScript::IntroPopupOpen, "intro open");
    Subscribe(Tarnvale::IntroPopupPanelScript::IntroPopupClose, "intro close");
  }

  // Loads the scene and runs its first frame, so every component has started.
  void LoadScene(Engine::SystemLanguage language = Engine::SystemLanguage::English) {
    Tarnvale::LocalizationManager::SetLanguage(language);
    harness.LoadScene(kScene);
    harness.RunFrames(1);
  }

  void Frames(int n) { harness.RunFrames(n); }

  Tarnvale::VolumePopupScript& HeadphonesBox() const { return *popups.headphones->headphonesPopup; }
  Tarnvale::VolumePopupScript& VolumeBox() const { return *popups.volume->volumePopup; }
  Tarnvale::VolumePopupScript& TransferBox() const { return *popups.transfer->sequencePopup; }
  Tarnvale::IntroPopupScript& IntroBox() const { return *popups.intro->introPopup; }

  // The panel's object and its parts, found by the names the builder gives them.
  static Engine::GameObject& Part(const std::string& name) {
    Engine::GameObject* o = Engine::Scenes::ActiveScene().Find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  static Engine::GameObject& Background(const char* popup) { return Part(Builder::BackgroundName(popup)); }
  static bool BackgroundShown(const char* popup) { return Background(popup).GetComponent<Engine::Image>()->Enabled(); }
  static float BackgroundAlpha(const char* popup) {
    return Background(popup).GetComponent<Engine::CanvasGroup>()->alpha;
  }
  static bool HasBackgroundTrigger(const char* popup) {
    return Background(popup).GetComponent<Engine::EventTrigger>() != nullptr;
  }
  static float BoxAlpha(const Tarnvale::ConfirmationPopupScript& box) { return box.Group()->alpha; }
  static std::string TextOf(const char* popup, const char* part) {
    return Part(Builder::PartName(popup, part)).GetComponent<Engine::Text>()->text;
  }

  void TapOutsideTheBox() { pointer.TapAt(kOutsideTheBox); }
  static std::size_t Clicks() { return Engine::Headless::Loudspeaker::Current().SoundsOf("click").size(); }

  Engine::Headless::Harness harness;
  Engine::Headless::PointerScript pointer{harness};
  Builder::NoticePopups popups;
  SceneButton* sceneButton = nullptr;
  std::vector<std::string> events;

 private:
  void Subscribe(Engine::StaticEvent<>& event, const char* name) {
    subscriptions.Add(event, [this, name] { events.push_back(name); });
  }
  Engine::Subscriptions subscriptions;
};

}  // namespace PopupTest
