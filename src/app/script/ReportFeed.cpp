#include "app/script/ReportFeed.h"

#include "app/script/Milestones.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/TutorialPopupPanelScript.h"
#include "modes/sequence/TransferFailedPopupPanelScript.h"
#include "shell/AbstractSingletonScript.h"
#include "signalling/SignalCodes.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/IntroPopupPanelScript.h"
#include "ui/SequencePopupPanelScript.h"
#include "ui/VolumePopupPanelScript.h"

namespace Tarnvale::Scripting {
namespace {

constexpr const char* kFrameHook = "script-report";

// The code of a signal clip ("quorlypcm05" -> "05"); empty for any other clip.
std::string SignalCode(const std::string& clip) {
  const std::string prefix = SignalCodes::HF_PREFIX;
  if (clip.size() != prefix.size() + 2 || clip.compare(0, prefix.size(), prefix) != 0) return {};
  const std::string code = clip.substr(prefix.size());
  const bool digits = code[0] >= '0' && code[0] <= '9' && code[1] >= '0' && code[1] <= '9';
  return digits ? code : std::string();
}

}  // namespace

template <class Panel>
void ReportFeed::WatchPanel(Engine::StaticEvent<>& open, Engine::StaticEvent<>& close) {
  // The panel raises its events itself, so the registered instance is the one that
  // opened or closed.
  const auto name = [] {
    Panel* panel = Panel::Instance();
    return panel ? panel->gameObject().Name() : ShortTypeName(typeid(Panel));
  };
  subscriptions_.Add(open, [this, name] {
    CatchUpOnSounds();
    report_.Popup(name(), true);
  });
  subscriptions_.Add(close, [this, name] {
    CatchUpOnSounds();
    report_.Popup(name(), false);
  });
}

ReportFeed::ReportFeed(Report& report) : report_(report) {
  soundsSeen_ = Engine::Headless::Loudspeaker::Current().Sounds().size();
  Engine::Log::SetListener([this](const std::string& line) {
    CatchUpOnSounds();
    report_.Log(line);
  });
  subscriptions_.Add(Engine::Scenes::ActiveSceneChanged, [this](const std::string&, const std::string& scene) {
    CatchUpOnSounds();
    report_.Scene(scene);
  });
  // The popup panels, one line each; a new panel with open and close events adds its line.
  WatchPanel<HeadphonesPopupPanelScript>(HeadphonesPopupPanelScript::HeadphonesPopupOpen,
                                         HeadphonesPopupPanelScript::HeadphonesPopupClose);
  WatchPanel<VolumePopupPanelScript>(VolumePopupPanelScript::VolumePopupOpen, VolumePopupPanelScript::VolumePopupClose);
  WatchPanel<IntroPopupPanelScript>(IntroPopupPanelScript::IntroPopupOpen, IntroPopupPanelScript::IntroPopupClose);
  WatchPanel<SequencePopupPanelScript>(SequencePopupPanelScript::SequencePopupOpen,
                                       SequencePopupPanelScript::SequencePopupClose);
  WatchPanel<SequenceMode::TransferFailedPopupPanelScript>(
      SequenceMode::TransferFailedPopupPanelScript::TransferFailedPopupOpen,
      SequenceMode::TransferFailedPopupPanelScript::TransferFailedPopupClose);
  WatchPanel<PuzzleMode::EndLevelPopupPanelScript>(PuzzleMode::EndLevelPopupPanelScript::EndLevelPopupOpen,
                                                   PuzzleMode::EndLevelPopupPanelScript::EndLevelPopupClose);
  // The tutorial popup tells of its openings as an introduction with a fade (the mission
  // button's, a repeated level's one-page popup), not of a start popup that opens with
  // the scene or turns its page; of every closing.
  WatchPanel<PuzzleMode::TutorialPopupPanelScript>(PuzzleMode::TutorialPopupPanelScript::TutorialPopupOpen,
                                                   PuzzleMode::TutorialPopupPanelScript::TutorialPopupClose);
  const MilestoneSink milestone = [this](const std::string& name, const std::optional<nlohmann::ordered_json>& arg) {
    CatchUpOnSounds();
    report_.Event(name, arg);
  };
  for (const Milestone& m : Milestones::All()) subscriptions_.Add(m.subscribe(milestone));
  // Render is the last step of a frame: whatever the frame did is in by then.
  Engine::Application::SetHook(Engine::Phase::Render, kFrameHook, [this] { EndFrame(); });
}

ReportFeed::~ReportFeed() {
  Engine::Application::RemoveHook(Engine::Phase::Render, kFrameHook);
  Engine::Log::SetListener({});
  subscriptions_.Clear();
}

void ReportFeed::CatchUpOnSounds() {
  const auto& sounds = Engine::Headless::Loudspeaker::Current().Sounds();
  for (; soundsSeen_ < sounds.size(); ++soundsSeen_) {
    const std::string& clip = sounds[soundsSeen_].clip;
    if (const std::string code = SignalCode(clip); !code.empty())
      report_.Signal(code);
    else
      report_.Sound(clip);
  }
}

void ReportFeed::EndFrame() {
  CatchUpOnSounds();
  report_.NextFrame();
}

void ReportFeed::Input(const std::string& command) {
  CatchUpOnSounds();
  report_.Input(command);
}

void ReportFeed::End() {
  CatchUpOnSounds();
  Report::StoreEntries store;
  for (const std::string& key : Engine::Prefs::Keys()) store.emplace_back(key, Engine::Prefs::GetInt(key));
  report_.End(store);
}

}  // namespace Tarnvale::Scripting
