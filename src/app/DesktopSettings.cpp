#include "app/DesktopSettings.h"

#include "engine/backend/sdl/DesktopOptions.h"
#include "scenes/GalleryScene.h"

namespace Tarnvale {

Engine::Sdl::AppSettings DesktopSettings() {
  using Engine::Sdl::DesktopOptions;
  return Engine::Sdl::AppSettings{
      .title = "Tarnvale",
      .dataFolderName = "tarnvale",
      .startScene = Scenes::GalleryScene::NAME,
      .about = "Tarnvale, the companion app of the toy dragon. It needs a display and a loudspeaker.\n",
      .options = {{.name = "--gallery",
                   .valueName = "",
                   .help = "start the figure gallery (the default start screen)",
                   .apply = [](const std::string&, DesktopOptions& options) -> std::optional<std::string> {
                     options.scene = Scenes::GalleryScene::NAME;
                     return std::nullopt;
                   }}},
      // Music and effects sound in a preview too; only the toy is left out.
      .optionHelp = {{"--preview", "preview run: signals to the toy are written to the log, not played"}},
  };
}

}  // namespace Tarnvale
