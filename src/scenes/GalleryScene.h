// The figure gallery: every figure data file in the asset roots' figures folder, each in
// a cell of a grid, playing its animations in turn, with the names of the figure, the
// animation playing and the last event it raised written below it. A file that cannot
// be read shows its error in its cell. Registered as "Gallery"; the desktop app's start
// screen for now.
#pragma once

namespace Tarnvale::Scenes {

class GalleryScene {
 public:
  static constexpr const char* NAME = "Gallery";
  static constexpr const char* FIGURE_FOLDER = "figures";
  static constexpr const char* TITLE = "FIGURE GALLERY";

  static void Build();
  static void Register();
};

}  // namespace Tarnvale::Scenes
