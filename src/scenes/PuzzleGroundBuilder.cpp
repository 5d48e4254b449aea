#include "scenes/PuzzleGroundBuilder.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "audio/SfxPlayerScript.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/puzzle/DragonScript.h"
#include "modes/puzzle/FireCounterScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundElementScript.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/HexGrid.h"
#include "modes/puzzle/ShieldScript.h"

namespace Tarnvale::Scenes {
namespace {
using Engine::GameObject;
using Engine::Vec2;
using PuzzleMode::GameInfo;
using PuzzleMode::HexGrid;

std::shared_ptr<const Engine::FigureData> LoadFigure(const std::string& path) {
  auto data = Engine::Resources::Load<Engine::FigureData>(path);
  if (!data) throw std::runtime_error("Figure <" + path + "> not found.");
  return data;
}

Engine::RectTransform* AddRect(GameObject* o, Vec2 position, Vec2 size) {
  auto* rect = o->AddComponent<Engine::RectTransform>();
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

Engine::Figure* AddFigure(const std::string& name, GameObject* parent, const std::string& path) {
  auto* o = GameObject::Create(name, parent);
  AddRect(o, {}, {2 * PuzzleGroundBuilder::SMALL_TILE_RADIUS, 2 * PuzzleGroundBuilder::SMALL_TILE_RADIUS});
  return o->AddComponent<Engine::Figure>(LoadFigure(path));
}

GameObject* MakeCanvas() {
  auto* o = GameObject::Create("PuzzleCanvas");
  o->AddComponent<Engine::RectTransform>();
  o->AddComponent<Engine::Canvas>();
  o->AddComponent<Engine::CanvasScaler>()->matchWidthOrHeight = 1;
  return o;
}

void BuildTiles(GameObject* groundObject, bool small) {
  const HexGrid grid(small ? GameInfo::GroundSize::Small : GameInfo::GroundSize::Big);
  const float scale = (small ? PuzzleGroundBuilder::SMALL_TILE_RADIUS : PuzzleGroundBuilder::BIG_TILE_RADIUS) /
                      PuzzleGroundBuilder::SMALL_TILE_RADIUS;
  for (int number = 1; number <= grid.TileCount(); ++number) {
    auto* tileObject = GameObject::Create(std::to_string(number), groundObject);
    AddRect(tileObject, PuzzleGroundBuilder::TilePosition(number, small),
            {2 * PuzzleGroundBuilder::SMALL_TILE_RADIUS, 2 * PuzzleGroundBuilder::SMALL_TILE_RADIUS});
    tileObject->transform.localScale = {scale, scale, 1};
    auto* tile = tileObject->AddComponent<PuzzleMode::GroundElementScript>();
    tile->terrainSkel = AddFigure("Terrain", tileObject, PuzzleGroundBuilder::TERRAIN_FIGURE);
    tile->mountainSkel = AddFigure("Mountain", tileObject, PuzzleGroundBuilder::MOUNTAIN_FIGURE);
    tile->forestSkel = AddFigure("Forest", tileObject, PuzzleGroundBuilder::FOREST_FIGURE);
  }
}
}  // namespace

SfxPlayerScript* PuzzleGroundBuilder::BuildSoundEffectPlayer() {
  Engine::BuildScope scope;
  auto* o = GameObject::Create("SfxPlayer");
  o->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
  return o->AddComponent<SfxPlayerScript>();
}

Vec2 PuzzleGroundBuilder::TilePosition(int number, bool smallGround) {
  const HexGrid grid(smallGround ? GameInfo::GroundSize::Small : GameInfo::GroundSize::Big);
  const auto at = grid.CoordinatesOf(number);
  if (!at) return {};
  const float radius = smallGround ? SMALL_TILE_RADIUS : BIG_TILE_RADIUS;
  const int middle = grid.ColumnCount() / 2;
  // Columns of flat-topped hexagons: one and a half radii apart, and half a tile (half
  // the hexagon's height) up or down from one column to the next.
  const float halfTile = radius * std::sqrt(3.0f) / 2;
  return {static_cast<float>(at->c - middle) * 1.5f * radius, static_cast<float>(2 * middle - at->y) * halfTile};
}

PuzzleGroundBuilder::Result PuzzleGroundBuilder::Build(int level, GameObject* canvas) {
  return Build(level, canvas, Layout());
}

PuzzleGroundBuilder::Result PuzzleGroundBuilder::Build(int level, GameObject* canvas, const Layout& layout) {
  GameInfo::SetLevel(level);
  Engine::BuildScope scope;
  Result result;
  result.root = canvas ? canvas : MakeCanvas();
  const bool small = GameInfo::PlaygroundSize() == GameInfo::GroundSize::Small;

  auto* groundObject = GameObject::Create("Ground", result.root);
  AddRect(groundObject, layout.groundPosition, {1000, 1000});
  result.ground = groundObject->AddComponent<PuzzleMode::GroundScript>();
  result.ground->darkTilesColor = layout.darkTilesColor;
  auto* fireSound = groundObject->AddComponent<Engine::AudioSource>();
  fireSound->SetPlayOnAwake(false);
  fireSound->SetLoop(true);
  fireSound->SetClip(Engine::Resources::Load<Engine::AudioClip>(FIRE_SOUND));
  result.ground->myAudioSource = fireSound;
  BuildTiles(groundObject, small);

  // The dragon flies over the tiles: it comes after them, so it draws on top.
  auto* dragonObject = GameObject::Create("Dragon", groundObject);
  AddRect(dragonObject, {}, {160, 160});
  const float dragonScale = small ? 1.0f : BIG_TILE_RADIUS / SMALL_TILE_RADIUS;
  dragonObject->transform.localScale = {dragonScale, dragonScale, 1};
  result.dragon = dragonObject->AddComponent<PuzzleMode::DragonScript>();
  result.dragon->figure = dragonObject->AddComponent<Engine::Figure>(LoadFigure(DRAGON_FIGURE));

  auto* shieldObject = GameObject::Create("Shield", result.root);
  AddRect(shieldObject, layout.shieldPosition, {200, 200});
  result.shield = shieldObject->AddComponent<PuzzleMode::ShieldScript>();
  result.shield->figure = shieldObject->AddComponent<Engine::Figure>(LoadFigure(SHIELD_FIGURE));

  auto* counterObject = GameObject::Create("FireCounter", result.root);
  AddRect(counterObject, layout.fireCounterPosition, {200, 120});
  result.fireCounter = counterObject->AddComponent<PuzzleMode::FireCounterScript>();
  auto* iconObject = GameObject::Create("FireIcon", counterObject);
  AddRect(iconObject, {-50, 0}, {96, 96});
  auto* icon = iconObject->AddComponent<Engine::Image>();
  icon->sprite = FIRE_ICON;
  result.fireCounter->fireIcon = icon;
  auto* textObject = GameObject::Create("Count", counterObject);
  AddRect(textObject, {50, 0}, {100, 100});
  auto* text = textObject->AddComponent<Engine::Text>();
  text->fontSize = 72;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  result.fireCounter->text = text;
  return result;
}

}  // namespace Tarnvale::Scenes
