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
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vec2;

constexpr Color kSky{0.55f, 0.80f, 0.96f};
constexpr Color kCell{1, 1, 1, 0.35f};
constexpr Color kInk{0.08f, 0.20f, 0.38f};
constexpr Color kError{0.75f, 0.10f, 0.10f};
constexpr float kMargin = 40;
constexpr float kTitleHeight = 110;
constexpr float kGap = 24;
constexpr float kLabelsHeight = 150;

struct Entry {
  std::string name;
  std::shared_ptr<const Engine::FigureData> data;
  std::string error;
};

std::vector<Entry> LoadFigures() {
  std::vector<Entry> entries;
  for (const auto& file : Engine::Resources::LoadAll<Engine::TextAsset>(GalleryScene::FIGURE_FOLDER)) {
    Entry entry{file->Name(), nullptr, ""};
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

// A rectangle placed by its lower-left corner in its parent's rectangle.
RectTransform* Place(GameObject* o, Vec2 lowerLeft, Vec2 size) {
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0, 0};
  rt->anchoredPosition = lowerLeft;
  rt->sizeDelta = size;
  return rt;
}

Engine::Text* AddLabel(GameObject* parent, const std::string& name, const std::string& text, Vec2 lowerLeft, Vec2 size,
                       int fontSize, Color color) {
  auto* o = GameObject::Create(name, parent);
  Place(o, lowerLeft, size);
  auto* label = o->AddComponent<Engine::Text>();
  label->text = text;
  label->color = color;
  label->alignment = Engine::TextAnchor::MiddleCenter;
  label->resizeTextForBestFit = true;
  label->resizeTextMaxSize = fontSize;
  label->resizeTextMinSize = std::min(fontSize, 18);
  label->raycastTarget = false;
  return label;
}

void BuildFigure(GameObject* cell, const Entry& entry, Vec2 area) {
  auto* holder = GameObject::Create("Figure " + entry.name, cell);
  Place(holder, {0, kLabelsHeight}, area);
  auto* o = GameObject::Create(entry.name, holder);
  auto* rt = o->AddComponent<RectTransform>();
  // Fit the figure's setup pose into the area, centred, with room to move.
  const Engine::Rect bounds = Engine::Skeleton(entry.data).Bounds();
  float scale = 1;
  if (bounds.width > 0 && bounds.height > 0) scale = std::min(area.x / bounds.width, area.y / bounds.height) * 0.75f;
  rt->sizeDelta = {bounds.width, bounds.height};
  rt->anchoredPosition = bounds.Center() * -scale;
  o->transform.localScale = {scale, scale, 1};
  auto* figure = o->AddComponent<Engine::Figure>(entry.data);
  figure->raycastTarget = false;

  auto* script = cell->AddComponent<Demo::GalleryCellScript>();
  script->figure = figure;
  const float width = area.x;
  script->animationText = AddLabel(cell, "Animation", "", {0, 60}, {width, 46}, 34, kInk);
  script->eventText = AddLabel(cell, "Event", "", {0, 12}, {width, 46}, 34, kInk);
}

void BuildCell(GameObject* grid, const Entry& entry, Vec2 lowerLeft, Vec2 size) {
  auto* cell = GameObject::Create("Cell " + entry.name, grid);
  Place(cell, lowerLeft, size);
  auto* panel = cell->AddComponent<Engine::Image>();
  panel->color = kCell;
  panel->raycastTarget = false;
  const Vec2 area{size.x, std::max(size.y - kLabelsHeight, 1.0f)};
  AddLabel(cell, "Name", entry.name, {0, 104}, {size.x, 50}, 42, kInk);
  if (entry.data)
    BuildFigure(cell, entry, area);
  else
    AddLabel(cell, "Error", entry.error, {12, kLabelsHeight}, {size.x - 24, area.y}, 30, kError)->alignment =
        Engine::TextAnchor::UpperLeft;
}

}  // namespace

void GalleryScene::Build() {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Engine::Canvas>();
  auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
  scaler->matchWidthOrHeight = 0.5f;

  auto* background = GameObject::Create("Background", canvas);
  background->AddComponent<RectTransform>()->StretchOverParent();
  auto* sky = background->AddComponent<Engine::Image>();
  sky->color = kSky;
  sky->raycastTarget = false;

  auto* titleObject = GameObject::Create("Title", canvas);
  auto* titleRect = titleObject->AddComponent<RectTransform>();
  titleRect->anchorMin = {0, 1};
  titleRect->anchorMax = {1, 1};
  titleRect->pivot = {0.5f, 1};
  titleRect->sizeDelta = {0, kTitleHeight};
  auto* title = titleObject->AddComponent<Engine::Text>();
  title->text = TITLE;
  title->fontSize = 64;
  title->alignment = Engine::TextAnchor::MiddleCenter;
  title->color = kInk;
  title->raycastTarget = false;

  // The grid covers the canvas below the title, whatever the screen's shape.
  auto* grid = GameObject::Create("Grid", canvas);
  auto* gridRect = grid->AddComponent<RectTransform>();
  gridRect->anchorMin = {0, 0};
  gridRect->anchorMax = {1, 1};
  gridRect->SetOffsetMin({kMargin, kMargin});
  gridRect->SetOffsetMax({-kMargin, -kTitleHeight});

  const std::vector<Entry> entries = LoadFigures();
  if (entries.empty()) {
    AddLabel(canvas, "Empty", std::string("No figure files in ") + FIGURE_FOLDER + "/", {0, 0},
             {1920, 1080 - kTitleHeight}, 48, kInk)
        ->gameObject()
        .GetComponent<RectTransform>()
        ->StretchOverParent();
    return;
  }
  const Vec2 gridSize = gridRect->Size();
  const auto n = static_cast<int>(entries.size());
  // Columns for cells about as wide as they are tall.
  const int columns = std::clamp(
      static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n) * gridSize.x / std::max(gridSize.y, 1.0f)))), 1, n);
  const int rows = (n + columns - 1) / columns;
  const Vec2 cell{(gridSize.x - kGap * static_cast<float>(columns - 1)) / static_cast<float>(columns),
                  (gridSize.y - kGap * static_cast<float>(rows - 1)) / static_cast<float>(rows)};
  for (int i = 0; i < n; ++i) {
    const int column = i % columns, row = i / columns;
    const Vec2 lowerLeft{static_cast<float>(column) * (cell.x + kGap),
                         gridSize.y - static_cast<float>(row + 1) * cell.y - static_cast<float>(row) * kGap};
    BuildCell(grid, entries[static_cast<std::size_t>(i)], lowerLeft, cell);
  }
}

void GalleryScene::Register() { Engine::Scenes::Register(NAME, &GalleryScene::Build); }

}  // namespace Tarnvale::Scenes
