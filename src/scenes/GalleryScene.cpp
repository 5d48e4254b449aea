/*
 * Builds a development screen that shows the figure files of one folder in a grid, a cell for
 * each. The files are loaded before the grid is divided, because their number decides the columns
 * and rows. A cell shows its figure's name and then either the figure, scaled to fit, or the
 * message of the error that stopped it loading. Figure and labels are handed to the cell's script,
 * while the layout itself is worked out once and stays as built.
 */
#include "scenes/GalleryScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "demo/GalleryCellScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/figure/Skeleton.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/kit/SceneKit.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;

constexpr Engine::Color kCell = Palette::WHITE.WithAlpha(0.35f);
constexpr float kMargin = 40;
constexpr float kTitleHeight = 110;
constexpr float kGap = 24;
// The strip at the foot of a cell that holds its text lines; the figure or error area starts above
// it.
constexpr float kLabelsHeight = 150;

// A null `data` marks a file that failed to parse, and `error` then says why.
struct Entry {
  std::string name;
  std::shared_ptr<const Engine::FigureData> data;
  std::string error;
};

std::vector<Entry> LoadFigures() {
  std::vector<Entry> entries;
  for (const auto& file : Engine::Resources::LoadAll<Engine::TextAsset>(GalleryScene::FIGURE_FOLDER)) {
    Entry entry{file->Name(), nullptr, ""};
    // Caught file by file, so a broken figure costs its own cell and the others still appear.
    try {
      entry.data =
          Engine::FigureData::Parse(file->Text(), std::string(GalleryScene::FIGURE_FOLDER) + "/" + file->Name());
    } catch (const std::exception& e) {
      entry.error = e.what();
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Cells and the rows inside them are laid out from their lower-left corners.
Placement LowerLeft(Vec2 corner, Vec2 size) {
  return {.anchor = Anchor::BOTTOM_LEFT, .position = corner, .size = size};
}

// Long names and error messages shrink to fit their cell; a development screen may go
// smaller than the app's texts.
LabelStyle Fitted(int maxSize, Engine::Color color = Palette::INK) {
  return {.fontSize = maxSize, .color = color, .minFontSize = std::min(maxSize, 18)};
}

// Needs `entry.data` set; BuildCell checks it first.
void BuildFigure(GameObject* cell, const Entry& entry, Vec2 area) {
  GameObject* holder = AddRect(cell, "Figure " + entry.name, LowerLeft({0, kLabelsHeight}, area));
  // Fit the figure's setup pose into the area, centred, with room to move.
  const Engine::Rect bounds = Engine::Skeleton(entry.data).Bounds();
  float scale = 1;
  // Bounds of 200 x 300 in an area of 400 x 300 give min(2, 1) * 0.75 = 0.75. Empty bounds keep
  // scale 1 and avoid a division by zero.
  if (bounds.width > 0 && bounds.height > 0) scale = std::min(area.x / bounds.width, area.y / bounds.height) * 0.75f;
  // The position cancels the scaled offset of the bounds' centre from the figure's origin: a
  // centre of (0, 100) at scale 0.75 gives (0, -75).
  Engine::Figure* figure = AddFigure(
      holder, entry.name, {.position = bounds.Center() * -scale, .size = {bounds.width, bounds.height}, .scale = scale},
      entry.data);

  auto* script = cell->AddComponent<Demo::GalleryCellScript>();
  script->figure = figure;
  const float width = area.x;
  script->animationText = AddLabel(cell, "Animation", LowerLeft({0, 60}, {width, 46}), "", Fitted(34));
  script->eventText = AddLabel(cell, "Event", LowerLeft({0, 12}, {width, 46}), "", Fitted(34));
}

void BuildCell(GameObject* grid, const Entry& entry, Vec2 lowerLeft, Vec2 size) {
  GameObject* cell = &AddBox(grid, "Cell " + entry.name, LowerLeft(lowerLeft, size), kCell)->gameObject();
  // A cell shorter than the label strip would give a negative height, and so a negative scale.
  const Vec2 area{size.x, std::max(size.y - kLabelsHeight, 1.0f)};
  AddLabel(cell, "Name", LowerLeft({0, 104}, {size.x, 50}), entry.name, Fitted(42));
  if (entry.data) {
    BuildFigure(cell, entry, area);
  } else {
    LabelStyle error = Fitted(30, Palette::RED_DEEP);
    error.alignment = Engine::TextAnchor::UpperLeft;
    AddLabel(cell, "Error", LowerLeft({12, kLabelsHeight}, {size.x - 24, area.y}), entry.error, error);
  }
}

}  // namespace

void GalleryScene::Build() {
  GameObject* canvas = MakeCanvas("Canvas");
  AddBox(canvas, "Background", Placement::Stretched(), Palette::SKY);
  AddLabel(canvas, "Title", {.anchor = Anchor::STRETCH_TOP, .size = {0, kTitleHeight}}, TITLE, {.fontSize = 64});

  // The grid covers the canvas below the title, whatever the screen's shape.
  GameObject* grid =
      AddRect(canvas, "Grid",
              Placement::Stretched({.left = kMargin, .right = kMargin, .top = kTitleHeight, .bottom = kMargin}));

  const std::vector<Entry> entries = LoadFigures();
  // Must come before the division below: with no entries the clamp's upper limit would be less
  // than its lower one.
  if (entries.empty()) {
    AddLabel(canvas, "Empty", Placement::Stretched(), std::string("No figure files in ") + FIGURE_FOLDER + "/",
             Fitted(48));
    return;
  }
  const Vec2 gridSize = grid->GetComponent<Engine::RectTransform>()->Size();
  const auto n = static_cast<int>(entries.size());
  // Columns for cells about as wide as they are tall.
  const int columns = std::clamp(
      static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n) * gridSize.x / std::max(gridSize.y, 1.0f)))), 1, n);
  // Rounds up, so the last row may be part empty. Ten figures in 1840 x 930 give ceil(4.45) = 5
  // columns, 2 rows and cells of 348.8 x 453.
  const int rows = (n + columns - 1) / columns;
  const Vec2 cell{(gridSize.x - kGap * static_cast<float>(columns - 1)) / static_cast<float>(columns),
                  (gridSize.y - kGap * static_cast<float>(rows - 1)) / static_cast<float>(rows)};
  for (int i = 0; i < n; ++i) {
    const int column = i % columns, row = i / columns;
    // Rows fill from the top while y counts up from the bottom: in that example row 0 sits at 477
    // and row 1 at 0.
    const Vec2 lowerLeft{static_cast<float>(column) * (cell.x + kGap),
                         gridSize.y - static_cast<float>(row + 1) * cell.y - static_cast<float>(row) * kGap};
    BuildCell(grid, entries[static_cast<std::size_t>(i)], lowerLeft, cell);
  }
}

void GalleryScene::Register() { Engine::Scenes::Register(NAME, &GalleryScene::Build); }

}  // namespace Tarnvale::Scenes
