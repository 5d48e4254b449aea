/*
 * Lays out the field of one puzzle level and hands back its scripts in a Result. Build selects the
 * level first, because the size of the ground is then read from the shared GameInfo. Tiles are
 * made at the small ground's measure and shrunk for the big one, while TilePosition turns a tile's
 * number into its place on the hexagon grid. Tiles, dragon and fire sound belong to the ground
 * object; the shield and the fire counter can hang under another parent.
 */
#include "scenes/PuzzleGroundBuilder.h"

#include <cmath>
#include <string>

#include "audio/SfxPlayerScript.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/figure/Figure.h"
#include "engine/resources/Resources.h"
#include "modes/puzzle/DragonScript.h"
#include "modes/puzzle/FireCounterScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundElementScript.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/HexGrid.h"
#include "modes/puzzle/ShieldScript.h"
#include "scenes/kit/SceneKit.h"

namespace Tarnvale::Scenes {
namespace {
using Engine::GameObject;
using Engine::Vec2;
using PuzzleMode::GameInfo;
using PuzzleMode::HexGrid;

// The box around a hexagon of the small ground, 170 x 170. The big ground keeps this size and
// scales the whole tile object instead.
constexpr Vec2 kTileSize{2 * PuzzleGroundBuilder::SMALL_TILE_RADIUS, 2 * PuzzleGroundBuilder::SMALL_TILE_RADIUS};

// The field's graphics take hits, as graphics do unless told otherwise, so a tap on the
// field stops there and never reaches what is drawn under it.
Engine::Figure* AddTileFigure(GameObject* tile, const std::string& name, const char* path) {
  return AddFigure(tile, name, {.size = kTileSize}, path, {.raycastTarget = true});
}

void BuildTiles(GameObject* groundObject, bool small) {
  const HexGrid grid(small ? GameInfo::GroundSize::Small : GameInfo::GroundSize::Big);
  // 1 on the small ground and 60 / 85, about 0.71, on the big one, where a 170-unit tile is thus
  // drawn 120 wide. Position is not affected by it: TilePosition already works with the radius of
  // the ground in question.
  const float scale = (small ? PuzzleGroundBuilder::SMALL_TILE_RADIUS : PuzzleGroundBuilder::BIG_TILE_RADIUS) /
                      PuzzleGroundBuilder::SMALL_TILE_RADIUS;
  // Tile numbers start at 1, and each tile object is named after its number.
  for (int number = 1; number <= grid.TileCount(); ++number) {
    GameObject* tileObject =
        AddRect(groundObject, std::to_string(number),
                {.position = PuzzleGroundBuilder::TilePosition(number, small), .size = kTileSize, .scale = scale});
    auto* tile = tileObject->AddComponent<PuzzleMode::GroundElementScript>();
    // The order of these three lines is the drawing order: mountain and forest lie over the
    // terrain.
    tile->terrainSkel = AddTileFigure(tileObject, "Terrain", PuzzleGroundBuilder::TERRAIN_FIGURE);
    tile->mountainSkel = AddTileFigure(tileObject, "Mountain", PuzzleGroundBuilder::MOUNTAIN_FIGURE);
    tile->forestSkel = AddTileFigure(tileObject, "Forest", PuzzleGroundBuilder::FOREST_FIGURE);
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
  // A number the grid does not know gives {0, 0}, which is also the place of the middle tile, so
  // the result alone does not tell the two apart.
  if (!at) return {};
  const float radius = smallGround ? SMALL_TILE_RADIUS : BIG_TILE_RADIUS;
  const int middle = grid.ColumnCount() / 2;
  // Columns of flat-topped hexagons: one and a half radii apart, and half a tile (half
  // the hexagon's height) up or down from one column to the next.
  const float halfTile = radius * std::sqrt(3.0f) / 2;
  // The middle column has x = 0, and y shrinks as the grid's own y grows, in steps of half a tile.
  // On the small ground halfTile is about 73.6: one column right of the middle with at->y one less
  // than 2 * middle gives {127.5, 73.6}. Two steps of at->y make one full tile height, about
  // 147.2.
  return {static_cast<float>(at->c - middle) * 1.5f * radius, static_cast<float>(2 * middle - at->y) * halfTile};
}

PuzzleGroundBuilder::Result PuzzleGroundBuilder::Build(int level, GameObject* canvas) {
  return Build(level, canvas, Layout());
}

PuzzleGroundBuilder::Result PuzzleGroundBuilder::Build(int level, GameObject* canvas, const Layout& layout) {
  // Has to come before PlaygroundSize below, which answers for the selected level. The selection
  // is shared state and stays in force after the build.
  GameInfo::SetLevel(level);
  Engine::BuildScope scope;
  Result result;
  result.root = canvas ? canvas : MakeCanvas("PuzzleCanvas", {.matchWidthOrHeight = MATCH_HEIGHT});
  const bool small = GameInfo::PlaygroundSize() == GameInfo::GroundSize::Small;

  GameObject* groundObject = AddRect(result.root, "Ground", {.position = layout.groundPosition, .size = {1000, 1000}});
  result.ground = groundObject->AddComponent<PuzzleMode::GroundScript>();
  result.ground->darkTilesColor = layout.darkTilesColor;
  // Set to loop and to stay silent on waking, so the fire is heard only once something plays the
  // source.
  auto* fireSound = groundObject->AddComponent<Engine::AudioSource>();
  fireSound->SetPlayOnAwake(false);
  fireSound->SetLoop(true);
  fireSound->SetClip(Engine::Resources::Load<Engine::AudioClip>(FIRE_SOUND));
  result.ground->myAudioSource = fireSound;
  BuildTiles(groundObject, small);

  // The dragon flies over the tiles: it comes after them, so it draws on top.
  const float dragonScale = small ? 1.0f : BIG_TILE_RADIUS / SMALL_TILE_RADIUS;
  // Without a position of its own the dragon starts at the ground's centre. Its scale follows the
  // tiles, so on the big ground its 160-unit box is drawn about 113 wide.
  GameObject* dragonObject = AddRect(groundObject, "Dragon", {.size = {160, 160}, .scale = dragonScale});
  result.dragon = dragonObject->AddComponent<PuzzleMode::DragonScript>();
  result.dragon->figure = dragonObject->AddComponent<Engine::Figure>(LoadFigure(DRAGON_FIGURE));

  // Both side positions are measured from this parent's centre, so a layout that names a
  // sideParent usually needs its own shieldPosition and fireCounterPosition as well.
  GameObject* side = layout.sideParent ? layout.sideParent : result.root;
  GameObject* shieldObject = AddRect(side, "Shield", {.position = layout.shieldPosition, .size = {200, 200}});
  result.shield = shieldObject->AddComponent<PuzzleMode::ShieldScript>();
  result.shield->figure = shieldObject->AddComponent<Engine::Figure>(LoadFigure(SHIELD_FIGURE));

  GameObject* counterObject =
      AddRect(side, "FireCounter", {.position = layout.fireCounterPosition, .size = {200, 120}});
  result.fireCounter = counterObject->AddComponent<PuzzleMode::FireCounterScript>();
  // Icon and number share the 200-unit box side by side: the icon spans -98 to -2, the number 0 to
  // 100. The label starts empty.
  result.fireCounter->fireIcon = AddImage(counterObject, "FireIcon", {.position = {-50, 0}, .size = {96, 96}},
                                          {.sprite = FIRE_ICON, .raycastTarget = true});
  result.fireCounter->text = AddLabel(counterObject, "Count", {.position = {50, 0}, .size = {100, 100}}, "",
                                      {.fontSize = 72, .color = Palette::WHITE, .raycastTarget = true});
  return result;
}

}  // namespace Tarnvale::Scenes
