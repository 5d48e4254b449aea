#include "app/DesktopSettings.h"

#include <charconv>
#include <memory>
#include <vector>

#include "engine/backend/sdl/DesktopOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/TextAsset.h"
#include "engine/storage/Prefs.h"
#include "modes/puzzle/GameInfo.h"
#include "scenes/ActivityServices.h"
#include "scenes/DevelopmentStore.h"
#include "scenes/GalleryScene.h"
#include "scenes/PuzzleProgramHand.h"
#include "scenes/PuzzleProgramRunner.h"
#include "shell/LocalizationManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "shell/TextKeys.h"
#include "signalling/HeadphoneControllerScript.h"

namespace Tarnvale {
namespace {

using Engine::Sdl::AppOption;
using Engine::Sdl::DesktopOptions;
using Problem = std::optional<std::string>;

// What the development options of the puzzle scenes asked for, shared by the options
// that read it and the hooks that act on it.
struct PuzzleDevelopment {
  std::optional<int> level;
  std::vector<PuzzleMode::PuzzleActionType> program;
  Engine::Ref<Scenes::PuzzleProgramHand> hand;
};

AppOption LevelOption(const std::shared_ptr<PuzzleDevelopment>& puzzle) {
  return {.name = "--level",
          .valueName = "N",
          .help = "the level the puzzle scenes open: 1 to 20, 0 for the fallback level",
          .apply = [puzzle](const std::string& value, DesktopOptions&) -> Problem {
            int level = -1;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
            if (error != std::errc() || end != value.data() + value.size() || level < 0 ||
                level > PuzzleMode::GameInfo::LAST_LEVEL)
              return "--level takes a level from 0 to 20, not '" + Scenes::PuzzleProgramRunner::Shown(value) + "'";
            puzzle->level = level;
            return std::nullopt;
          }};
}

AppOption ProgramOption(const std::shared_ptr<PuzzleDevelopment>& puzzle) {
  return {.name = "--program",
          .valueName = "P",
          .help = "drag the blocks P (Up,Up,Left) into the puzzle program, press play; --after counts from it",
          .apply = [puzzle](const std::string& value, DesktopOptions&) -> Problem {
            if (auto problem = Scenes::PuzzleProgramRunner::Parse(value, puzzle->program))
              return "--program: " + *problem;
            return std::nullopt;
          }};
}

// The store learns the level before the first scene is built; the finger waits on an
// object of its own, which outlives the scene changes, for a puzzle scene to build in.
void StartPuzzleDevelopment(PuzzleDevelopment& puzzle) {
  if (puzzle.level) {
    // The store keeps no level below 1; without one, the puzzle scenes play the
    // fallback level.
    if (*puzzle.level == 0)
      Engine::Prefs::DeleteKey(StateControllerScript::CURRENT_LEVEL);
    else
      StateControllerScript::SetCurrentLevel(*puzzle.level);
  }
  if (puzzle.program.empty()) return;
  auto* finger = Engine::GameObject::Create("ProgramHand");
  Engine::GameObject::DontDestroyOnLoad(finger);
  puzzle.hand = finger->AddComponent<Scenes::PuzzleProgramHand>();
  puzzle.hand->program = puzzle.program;
}

// From the press of play when a program was asked for; from the start when the finger
// gave up (the log says why).
std::optional<Engine::Ticks> ScreenshotFrom(const PuzzleDevelopment& puzzle) {
  if (puzzle.program.empty()) return Engine::Ticks{0};
  const Scenes::PuzzleProgramHand* hand = puzzle.hand.Get();
  if (!hand || hand->CurrentStage() == Scenes::PuzzleProgramHand::Stage::Failed) return Engine::Ticks{0};
  return hand->PlayPressedAt();
}

}  // namespace

std::string LocalizedTitle() {
  const auto text = LocalizationManager::LoadResource<Engine::TextAsset>(std::string("text/") + TextKeys::TARNVALE);
  if (!text) return "";
  std::string title = text->Text();
  // A text file may end with a line break, which a title bar would show as a box.
  while (!title.empty() && (title.back() == '\n' || title.back() == '\r' || title.back() == ' ')) title.pop_back();
  return title;
}

Engine::Sdl::AppSettings DesktopSettings() {
  auto puzzle = std::make_shared<PuzzleDevelopment>();
  return Engine::Sdl::AppSettings{
      .title = "Tarnvale",
      .localizedTitle = LocalizedTitle,
      .desktopId = DESKTOP_ID,
      .windowIcon = WINDOW_ICON,
      .dataFolderName = "tarnvale",
      // The monitor's object in every scene that guards the sound path.
      .headsetNoticeObject = Scenes::ActivityServices::HEADPHONE_CONTROLLER_NAME,
      .headsetNoticeHandler = HeadphoneControllerScript::STATE_CHANGE_HANDLER,
      // As a child meets it.
      .startScene = SceneObjectName::SPLASH_SCENE_NAME,
      .about = "Tarnvale, the companion app of the toy dragon. It needs a display and a loudspeaker.\n",
      .options = {{.name = "--gallery",
                   .valueName = "",
                   .help = "start the figure gallery",
                   .apply = [](const std::string&, DesktopOptions& options) -> Problem {
                     options.scene = Scenes::GalleryScene::NAME;
                     return std::nullopt;
                   }},
                  // Seeding the progress is for developers, so it makes a development run.
                  {.name = "--store",
                   .valueName = "KEY=VALUE",
                   .help = "write KEY=VALUE into the progress store first (again for more; a development run)",
                   .apply = [](const std::string& value, DesktopOptions& options) -> Problem {
                     auto entry = Scenes::DevelopmentStore::Parse(value);
                     if (!entry)
                       return "--store needs KEY=VALUE with a whole number, e.g. MaxLevel=8, not '" + value + "'";
                     Scenes::DevelopmentStore::Ask(std::move(*entry));
                     options.development = true;
                     return std::nullopt;
                   }},
                  LevelOption(puzzle),
                  ProgramOption(puzzle)},
      // Music and effects sound in a preview too; only the toy is left out.
      .optionHelp = {{"--preview", "preview run: signals to the toy are written to the log, not played"}},
      .started = [puzzle] { StartPuzzleDevelopment(*puzzle); },
      .screenshotFrom = [puzzle] { return ScreenshotFrom(*puzzle); },
  };
}

}  // namespace Tarnvale
