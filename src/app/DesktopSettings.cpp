#include "app/DesktopSettings.h"

#include "engine/backend/sdl/DesktopOptions.h"
#include "engine/resources/TextAsset.h"
#include "scenes/ActivityServices.h"
#include "scenes/GalleryScene.h"
#include "shell/LocalizationManager.h"
#include "shell/TextKeys.h"
#include "signalling/HeadphoneControllerScript.h"

namespace Tarnvale {

std::string LocalizedTitle() {
  const auto text = LocalizationManager::LoadResource<Engine::TextAsset>(std::string("text/") + TextKeys::TARNVALE);
  if (!text) return "";
  std::string title = text->Text();
  // A text file may end with a line break, which a title bar would show as a box.
  while (!title.empty() && (title.back() == '\n' || title.back() == '\r' || title.back() == ' ')) title.pop_back();
  return title;
}

Engine::Sdl::AppSettings DesktopSettings() {
  using Engine::Sdl::DesktopOptions;
  return Engine::Sdl::AppSettings{
      .title = "Tarnvale",
      .localizedTitle = LocalizedTitle,
      .desktopId = DESKTOP_ID,
      .windowIcon = WINDOW_ICON,
      .dataFolderName = "tarnvale",
      // The monitor's object in every scene that guards the sound path.
      .headsetNoticeObject = Scenes::ActivityServices::HEADPHONE_CONTROLLER_NAME,
      .headsetNoticeHandler = HeadphoneControllerScript::STATE_CHANGE_HANDLER,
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
