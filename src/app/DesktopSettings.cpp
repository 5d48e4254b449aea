#include "app/DesktopSettings.h"

#include "engine/backend/sdl/DesktopOptions.h"
#include "scenes/DevelopmentStore.h"
#include "scenes/GalleryScene.h"
#include "shell/SceneObjectName.h"

namespace Tarnvale {

Engine::Sdl::AppSettings DesktopSettings() {
  using Engine::Sdl::DesktopOptions;
  return Engine::Sdl::AppSettings{
      .title = "Tarnvale",
      .dataFolderName = "tarnvale",
      // As a child meets it.
      .startScene = SceneObjectName::SPLASH_SCENE_NAME,
      .about = "Tarnvale, the companion app of the toy dragon. It needs a display and a loudspeaker.\n",
      .options = {{.name = "--gallery",
                   .valueName = "",
                   .help = "start the figure gallery",
                   .apply = [](const std::string&, DesktopOptions& options) -> std::optional<std::string> {
                     options.scene = Scenes::GalleryScene::NAME;
                     return std::nullopt;
                   }},
                  // Seeding the progress is for developers, so it makes a development run.
                  {.name = "--store",
                   .valueName = "KEY=VALUE",
                   .help = "write KEY=VALUE into the progress store first (again for more; a development run)",
                   .apply = [](const std::string& value, DesktopOptions& options) -> std::optional<std::string> {
                     auto entry = Scenes::DevelopmentStore::Parse(value);
                     if (!entry)
                       return "--store needs KEY=VALUE with a whole number, e.g. MaxLevel=8, not '" + value + "'";
                     Scenes::DevelopmentStore::Ask(std::move(*entry));
                     options.development = true;
                     return std::nullopt;
                   }}},
      // Music and effects sound in a preview too; only the toy is left out.
      .optionHelp = {{"--preview", "preview run: signals to the toy are written to the log, not played"}},
  };
}

}  // namespace Tarnvale
