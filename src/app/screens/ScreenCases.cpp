#include "app/screens/ScreenCases.h"

#include <map>
#include <stdexcept>

#include "app/script/ScriptRunner.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "menus/splash/ComingSoonPopupPanelScript.h"
#include "modes/sequence/TransferFailedPopupPanelScript.h"
#include "shell/LocalizationManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "shell/TextKeys.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/VolumePopupPanelScript.h"

namespace Tarnvale::Screens {
namespace {

using L = LocalizationManager;

// Every state settles this long, so that what came in last has finished fading in.
constexpr int kSettleSeconds = 1;

// A popup a state opens, as the app opens it (with its texts): one entry a popup.
struct Popup {
  std::function<bool()> exists;  // the scene has its panel
  std::function<void()> open;
  std::function<bool()> isOpen;
};

template <class Panel>
Popup PopupOf(void (*open)(Panel&)) {
  return {[] { return Panel::HasInstance(); }, [open] { open(*Panel::Instance()); },
          [] { return Panel::Instance()->IsOpen(); }};
}

const std::map<std::string, Popup>& Popups() {
  static const std::map<std::string, Popup> popups{
      {"HeadphonesPopup", PopupOf<HeadphonesPopupPanelScript>([](HeadphonesPopupPanelScript& panel) {
         panel.OpenHeadphonesPopup(TextKeys::POPUP_HEADPHONES_TITLE, TextKeys::POPUP_HEADPHONES_MESSAGE, true);
       })},
      {"VolumePopup", PopupOf<VolumePopupPanelScript>([](VolumePopupPanelScript& panel) {
         panel.OpenVolumePopup(TextKeys::POPUP_VOL_TITLE, TextKeys::POPUP_VOL_MESSAGE);
       })},
      {"TransferFailedPopup",
       PopupOf<SequenceMode::TransferFailedPopupPanelScript>([](SequenceMode::TransferFailedPopupPanelScript& panel) {
         panel.OpenTransferFailedPopup(TextKeys::POPUP_TRANSFER_FAILED_TITLE, TextKeys::POPUP_TRANSFER_FAILED_MESSAGE);
       })},
      {"ComingSoonPopup", PopupOf<Splash::ComingSoonPopupPanelScript>([](Splash::ComingSoonPopupPanelScript& panel) {
         panel.OpenPopup(TextKeys::POPUP_COMING_SOON_TITLE, TextKeys::GAME_MODE, TextKeys::POPUP_COMING_SOON_MESSAGE);
       })},
  };
  return popups;
}

void Settle() {
  const int frames = Engine::Headless::Harness::SecondsToFrames(kSettleSeconds);
  for (int i = 0; i < frames; ++i) Engine::Application::RunFrame(Engine::Headless::Harness::kFrameTicks);
}

// Sequence Mode with a program of four blocks, two of them from the second tab, which
// stays shown.
constexpr const char* kProgramOfFour =
    "wait ContainerReady\n"
    "drag BlockUp Sequence\nwait 0.3\n"
    "drag BlockLeft Sequence\nwait 0.3\n"
    "tap TabEngines\nwait 0.3\n"
    "drag BlockRoar Sequence\nwait 0.3\n"
    "drag BlockFly Sequence\nwait 0.3\n";

// A puzzle program dragged in block by block, `blocks` by their palette names
// ("Up,Left,AirAttack"), once the board has opened.
std::string PuzzleProgram(const std::string& blocks) {
  std::string script = "wait ContainerReady\n";
  std::size_t start = 0;
  while (start < blocks.size()) {
    std::size_t end = blocks.find(',', start);
    if (end == std::string::npos) end = blocks.size();
    script += "drag Palette" + blocks.substr(start, end - start) + " Sequence\nwait 0.2\n";
    start = end + 1;
  }
  return script;
}

// The store of a child at `level`, every level before it won with `stars` (levels from
// 4 on keep stars).
std::vector<std::pair<std::string, int>> PuzzleStore(int level, int current, int stars) {
  std::vector<std::pair<std::string, int>> store{{StateControllerScript::MAX_UNLOCKED_LEVEL, level}};
  if (current > 0) store.emplace_back(StateControllerScript::CURRENT_LEVEL, current);
  for (int won = 4; won < level; ++won) store.emplace_back(StateControllerScript::LevelStarKey(won), stars);
  return store;
}

}  // namespace

const std::vector<std::string>& ScreenLanguages() {
  static const std::vector<std::string> languages{L::ENGLISH_PREFIX, L::ITALIAN_PREFIX, L::GERMAN_PREFIX,
                                                  L::FRENCH_PREFIX,  L::SPANISH_PREFIX, L::PORTOGUESE_PREFIX,
                                                  L::DUTCH_PREFIX,   L::POLISH_PREFIX,  L::TURKISH_PREFIX};
  return languages;
}

const std::vector<ScreenCase>& ScreenCases() {
  using S = StateControllerScript;
  const std::string free = SceneObjectName::FREE_MODE_SCENE_NAME;
  const std::string sequence = SceneObjectName::SEQUENCE_MODE_SCENE_NAME;
  const std::pair<std::string, int> freeSeen{S::FREE_MODE_TUTORIAL, 1};
  const std::pair<std::string, int> sequenceSeen{S::SEQUENCE_MODE_TUTORIAL, 1};
  const std::string splash = SceneObjectName::SPLASH_SCENE_NAME;
  const std::string levelMenu = SceneObjectName::PUZZLE_LEVEL_SCENE_NAME;
  const std::string quickStart = "PuzzleQuickStart";
  const std::string small = SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME;
  const std::string large = SceneObjectName::PUZZLE_MODE_SCENE_NAME;
  // The dragon's first roar is over, 2.4 s after it began.
  const std::string roared = "wait StartRoar\nwait 2.5\n";
  // The menu takes taps and the region's five levels have popped in, 0.3 s apart.
  const std::string levelsShown = "wait StartOpening\nwait 2\n";
  // Every level won, with one, two or three stars: the last one won unlocks the one
  // after it, as a win does.
  std::vector<std::pair<std::string, int>> mixedStars{{S::MAX_UNLOCKED_LEVEL, 21}};
  for (int level = 4; level <= 20; ++level) mixedStars.emplace_back(S::LevelStarKey(level), 1 + level % 3);
  static const std::vector<ScreenCase> cases{
      {.name = "FreeMode", .scene = free, .store = {freeSeen}, .script = "wait LoadComplete\n"},
      // The other tabs' buttons; the reactions with one held, so that the line names
      // the action (the longest name of them all).
      {.name = "FreeModeEngines", .scene = free, .store = {freeSeen}, .script = "wait LoadComplete\ntap TabEngines\n"},
      {.name = "FreeModeActions", .scene = free, .store = {freeSeen}, .script = "wait LoadComplete\ntap TabActions\n"},
      {.name = "FreeModeReactionHeld",
       .scene = free,
       .store = {freeSeen},
       .script = "wait LoadComplete\ntap TabReactions\nwait 0.5\npress ActionAvoidObstacle\n"},
      // The first visit: the introduction is open from the start.
      {.name = "FreeModeIntro", .scene = free},
      {.name = "FreeModeHeadphones",
       .scene = free,
       .store = {freeSeen},
       .script = "wait LoadComplete\n",
       .popups = {"HeadphonesPopup"}},
      {.name = "FreeModeVolume",
       .scene = free,
       .store = {freeSeen},
       .script = "wait LoadComplete\n",
       .popups = {"VolumePopup"}},
      {.name = "SequenceMode", .scene = sequence, .store = {sequenceSeen}, .script = "wait ContainerReady\n"},
      {.name = "SequenceModeProgram", .scene = sequence, .store = {sequenceSeen}, .script = kProgramOfFour},
      {.name = "SequenceModeIntro", .scene = sequence},
      {.name = "SequenceModeTransfer",
       .scene = sequence,
       .store = {sequenceSeen},
       .script = std::string(kProgramOfFour) + "tap PlayButton\nwait popup TransferPopupPanel\n"},
      {.name = "SequenceModeTransferFailed",
       .scene = sequence,
       .store = {sequenceSeen},
       .script = kProgramOfFour,
       .popups = {"TransferFailedPopup"}},
      {.name = "SequenceModeHeadphones",
       .scene = sequence,
       .store = {sequenceSeen},
       .script = "wait ContainerReady\n",
       .popups = {"HeadphonesPopup"}},
      {.name = "SequenceModeVolume",
       .scene = sequence,
       .store = {sequenceSeen},
       .script = "wait ContainerReady\n",
       .popups = {"VolumePopup"}},
      // The main menu: its first visit's checks passed and the dragon's first roar over;
      // the warnings of a first visit; the notice for an activity not there yet.
      {.name = "MainMenu", .scene = splash, .script = roared},
      {.name = "MainMenuHeadphones",
       .scene = splash,
       .setup = "headphones in\n",
       .script = "wait popup HeadphonesPopupPanel\n"},
      {.name = "MainMenuVolume", .scene = splash, .setup = "volume 0.3\n", .script = "wait popup VolumePopupPanel\n"},
      {.name = "MainMenuComingSoon", .scene = splash, .script = roared, .popups = {"ComingSoonPopup"}},
      // The level menu on each region: a fresh store on the plateau; the desert with
      // stars, a level open and padlocks; the heathland; all twenty won, on the mountain.
      {.name = "LevelMenu", .scene = levelMenu, .script = levelsShown},
      {.name = "LevelMenuDesert",
       .scene = levelMenu,
       .store = {{S::MAX_UNLOCKED_LEVEL, 8},
                 {S::LevelStarKey(4), 3},
                 {S::LevelStarKey(5), 1},
                 {S::LevelStarKey(6), 2},
                 {S::LevelStarKey(7), 3}},
       .script = levelsShown},
      {.name = "LevelMenuHeathland", .scene = levelMenu, .store = PuzzleStore(13, 0, 2), .script = levelsShown},
      {.name = "LevelMenuAllWon", .scene = levelMenu, .store = mixedStars, .script = levelsShown},
      {.name = "QuickStart", .scene = quickStart, .script = "wait 2\n"},
      // The puzzles at a level of each region, with every popup they open: the guided
      // first level's two pages, a start popup, the mission shown again, a level won and
      // one lost; and the fallback level of an empty store.
      {.name = "PuzzleLevel1Tutorial", .scene = small, .store = PuzzleStore(1, 1, 0), .script = "wait 0.5\n"},
      {.name = "PuzzleLevel3",
       .scene = small,
       .store = PuzzleStore(3, 3, 0),
       .script = "wait 0.3\ntap PopupConfirm\nwait ContainerReady\n"},
      {.name = "PuzzleLevel6SecondPage",
       .scene = small,
       .store = PuzzleStore(6, 6, 2),
       .script = "wait 0.3\ntap PopupConfirm\nwait 0.5\n"},
      {.name = "PuzzleLevel7Running",
       .scene = small,
       .store = PuzzleStore(7, 7, 2),
       .script = PuzzleProgram("Right,Up,Left,Up,Left,Up,Right,AirAttack") + "tap PlayButton\nwait 3\n"},
      {.name = "PuzzleLevel9Lost",
       .scene = small,
       .store = PuzzleStore(9, 9, 2),
       .script = PuzzleProgram("Up") + "tap PlayButton\nwait LevelLost\nwait popup EndLevelPopupPanel\n"},
      {.name = "PuzzleLevel11Mission",
       .scene = large,
       .store = PuzzleStore(11, 11, 2),
       .script = "wait 0.3\ntap PopupConfirm\nwait ContainerReady\ntap "
                 "TutorialButton\nwait popup TutorialPopupPanel\n"},
      {.name = "PuzzleLevel12Won",
       .scene = large,
       .store = PuzzleStore(12, 12, 2),
       .script = PuzzleProgram("Up,Left,Up,Up,Right,AirAttack,Right,AirAttack") +
                 "tap PlayButton\nwait LevelWin\nwait popup EndLevelPopupPanel\n"},
      {.name = "PuzzleLevel16Start", .scene = large, .store = PuzzleStore(16, 16, 2), .script = "wait 0.5\n"},
      {.name = "PuzzleLevel19Running",
       .scene = large,
       .store = PuzzleStore(19, 19, 2),
       .script = PuzzleProgram("Up,Up,Right,AirAttack,Left,Up,Left,AirAttack,Up,Left,Left,AirAttack,Left,AirAttack") +
                 "tap PlayButton\nwait 4\n"},
      {.name = "PuzzleFallbackLevel", .scene = large, .script = "wait ContainerReady\n"},
  };
  return cases;
}

std::vector<std::string> OpenablePopups() {
  std::vector<std::string> names;
  for (const auto& [name, popup] : Popups()) names.push_back(name);
  return names;
}

std::string DescribeRun(const ScreenCase& screenCase, const ScreenShape& shape, const std::string& language) {
  const std::string scene = screenCase.name == screenCase.scene ? "" : " (scene " + screenCase.scene + ")";
  return screenCase.name + scene + " at " + shape.name + " (" + std::to_string(shape.width) + "x" +
         std::to_string(shape.height) + ") in " + language;
}

void RunScreenCase(const ScreenCase& screenCase, const ScreenShape& shape, const std::string& language,
                   const std::function<void()>& atState) {
  std::string script = "screen " + std::to_string(shape.width) + "x" + std::to_string(shape.height) + "\n" +
                       "language " + language + "\n";
  for (const auto& [key, value] : screenCase.store) script += "store " + key + " " + std::to_string(value) + "\n";
  script += screenCase.setup;
  script += "scene " + screenCase.scene + "\n" + screenCase.script + "wait " + std::to_string(kSettleSeconds) + "\n";

  const auto atEnd = [&] {
    for (const std::string& name : screenCase.popups) {
      const auto popup = Popups().find(name);
      if (popup == Popups().end()) {
        std::string known;
        for (const std::string& n : OpenablePopups()) known += " " + n;
        throw std::runtime_error("no popup is named " + name + " (there are:" + known + ")");
      }
      if (!popup->second.exists()) throw std::runtime_error("the scene has no " + name);
      popup->second.open();
      Settle();
      if (!popup->second.isOpen()) throw std::runtime_error(name + " did not open");
    }
    atState();
  };
  const Scripting::ScriptOutcome outcome = Scripting::RunScript(script, screenCase.name, {}, atEnd);
  if (outcome.exitCode != 0) throw std::runtime_error(DescribeRun(screenCase, shape, language) + ": " + outcome.errors);
}

}  // namespace Tarnvale::Screens
