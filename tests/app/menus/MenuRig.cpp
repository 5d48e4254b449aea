/*
 * Runs the app without a screen for the menu tests and reads back what it shows and plays. A
 * fixture sets the resource roots, the platform and the device when it is constructed, registers
 * its scenes in SetUp, and loads one with Open; StartOver goes through the same steps again after
 * a reset. The builders fill a scene with services and figures, and the readers look objects up by
 * name in the scene that is running. Sounds and popup notices are given in frames, so that tests
 * can compare them with Frame.
 */
#include "MenuRig.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "audio/MusicPlayerScript.h"
#include "audio/SfxPlayerScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "engine/world/PhysicsRaycaster.h"
#include "input/InputManager.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "shell/StateControllerScript.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HeadphoneControllerScript.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/VolumePopupPanelScript.h"

namespace MenusTest {

using Engine::GameObject;
using namespace Tarnvale;

void UseAssets(Assets assets) {
  if (assets == Assets::App) {
    Engine::Resources::SetRoots({TARNVALE_SOURCE_ASSETS_DIR, TARNVALE_GENERATED_ASSETS_DIR});
    return;
  }
  // The fixture folder is found from this source file's own path, so the tests need the source
  // tree in place when they run.
  Engine::Resources::SetRoots({std::filesystem::path(__FILE__).parent_path() / "fixtures", TARNVALE_SOURCE_ASSETS_DIR,
                               TARNVALE_GENERATED_ASSETS_DIR});
}

Engine::Figure* AddFigure(GameObject* object, const std::string& file) {
  auto data = Engine::Resources::Load<Engine::FigureData>("figures/" + file);
  // Fails here with the file's name, so a misspelt fixture does not surface later as an object
  // without a figure.
  if (!data) throw std::runtime_error("no fixture figure " + file);
  auto* figure = object->AddComponent<Engine::Figure>(data);
  figure->raycastTarget = false;
  return figure;
}

void BuildMenuServices() {
  Scenes::SceneBasics::BuildSceneFrame();
  Scenes::PopupBuilder::BuildPopupServices();
  auto* services = GameObject::Create("Services");
  // The name matters: the device's plug reports are addressed to it in Prepare.
  GameObject::Create(kHeadphonesObject, services)->AddComponent<HeadphoneControllerScript>();
  GameObject::Create("DeviceVolumeController", services)->AddComponent<DeviceVolumeControllerScript>();
  services->AddComponent<StateControllerScript>();
  auto* effects = GameObject::Create("SfxPlayer", services);
  // Neither source may sound by itself on creation, or Heard would list sounds that no player
  // asked for.
  effects->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
  effects->AddComponent<SfxPlayerScript>();
  auto* music = GameObject::Create("MusicPlayer", services);
  music->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
  music->AddComponent<MusicPlayerScript>();
  Scenes::PopupBuilder::BuildNoticePopups();
}

void RegisterPlainScene(const std::string& name) {
  Engine::Scenes::Register(name, [] { Scenes::SceneBasics::BuildSceneFrame(); });
}

std::string Current(Engine::Figure& figure, int track) {
  const auto entry = figure.GetState().GetCurrent(track);
  return entry ? entry->AnimationName() : std::string();
}

std::string Shown(Engine::Figure& figure, const std::string& slot) {
  const Engine::Slot* s = figure.FindSlot(slot);
  // A slot that does not exist is an error, while one that shows nothing gives an empty string. A
  // misspelt slot name can therefore not pass for a hidden picture.
  if (!s) throw std::runtime_error("no slot " + slot);
  const Engine::Attachment* a = s->GetAttachment();
  return a ? a->name : std::string();
}

bool TouchOn() {
  // A scene without the camera or its raycaster counts as touch off and raises no error.
  GameObject* camera = GameObject::Find(Scenes::SceneBasics::MAIN_CAMERA_NAME);
  const auto* raycaster = camera ? camera->GetComponent<Engine::PhysicsRaycaster>() : nullptr;
  return InputManager::TouchEvents() && raycaster && raycaster->Enabled();
}

// GoogleTest finds this by argument type when it prints a failed comparison, so it must stay in
// the namespace of Played.
void PrintTo(const Played& p, std::ostream* os) { *os << "frame " << p.frame << " at volume " << p.volume; }

std::vector<Played> Heard(const std::string& clip) {
  std::vector<Played> out;
  // The start is kept in ticks and the division rounds down, so a sound that begins partway
  // through a frame is counted to that frame.
  for (const auto& s : Engine::Headless::Loudspeaker::Current().SoundsOf(clip))
    out.push_back({s.start / Engine::Headless::Harness::kFrameTicks, s.volume});
  return out;
}

std::int64_t Frame() { return Engine::Time::FrameCount(); }

PopupNotices::PopupNotices() {
  // Each callback keeps the bare pointer to its text, which is fine for literals, and this
  // object's address, so the object must stay where it is while subscribed. The frame is read when
  // the event fires.
  const auto note = [this](const char* what) {
    return [this, what] { seen.push_back(std::to_string(Frame()) + " " + what); };
  };
  subs_.Add(HeadphonesPopupPanelScript::HeadphonesPopupOpen, note("headphones open"));
  subs_.Add(HeadphonesPopupPanelScript::HeadphonesPopupClose, note("headphones close"));
  subs_.Add(VolumePopupPanelScript::VolumePopupOpen, note("volume open"));
  subs_.Add(VolumePopupPanelScript::VolumePopupClose, note("volume close"));
}

// The scenes are not registered here because RegisterScenes is pure virtual and cannot be reached
// from the constructor; SetUp does it.
MenuFixture::MenuFixture(Assets assets) : assets_(assets) { Prepare(); }

void MenuFixture::Prepare() {
  UseAssets(assets_);
  Engine::Platform::Configure({.mobile = true, .editor = false, .development = true});
  Engine::Headless::Device::SetPlugNoticeTarget(kHeadphonesObject, HeadphoneControllerScript::STATE_CHANGE_HANDLER);
}

void MenuFixture::TearDown() {
  for (const std::string& line : Engine::Log::Lines()) {
    // Searching backwards from position 0 matches only at the start of the line, so one of these
    // words further in does not excuse a logged fault.
    const bool diagnostic =
        line.rfind("INPUT: ", 0) == 0 || line.rfind("SCENE: ", 0) == 0 || line.rfind("Playing HF: ", 0) == 0;
    EXPECT_TRUE(diagnostic) << line;
  }
}

void MenuFixture::StartOver() {
  // The pointer belongs to the fixture and outlives the reset, so a finger still down is lifted
  // while the old app is there to receive it.
  if (pointer.IsPressed()) pointer.Release();
  Engine::Application::Reset();
  Prepare();
  RegisterScenes();
}

void MenuFixture::Open(const std::string& scene) {
  harness.LoadScene(scene);
  harness.RunFrames(1);
}

void MenuFixture::SetVolume(float level) {
  Engine::Headless::Device::SetVolume(level);
  harness.RunFrames(1);
}

void MenuFixture::Plug(bool in) {
  // A refused change fails the test, but the assertion leaves only this function: the frame is not
  // run and the calling test goes on.
  ASSERT_TRUE(in ? Engine::Headless::Device::PlugHeadset() : Engine::Headless::Device::UnplugHeadset());
  harness.RunFrames(1);
}

}  // namespace MenusTest
