// Builds the playing field of a puzzle level without the rest of its scene: the ground
// with its tiles (each with its three figures), the dragon on it, the shield and the
// fire counter. The puzzle scenes, the tests and the command-line tool share it.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Tarnvale {
class SfxPlayerScript;
}

namespace Tarnvale::PuzzleMode {
class DragonScript;
class FireCounterScript;
class GroundScript;
class ShieldScript;
}  // namespace Tarnvale::PuzzleMode

namespace Tarnvale::Scenes {

class PuzzleGroundBuilder {
 public:
  // Figure resources of the puzzle ground.
  static constexpr const char* TERRAIN_FIGURE = "figures/puzzle/ground-terrain";
  static constexpr const char* MOUNTAIN_FIGURE = "figures/puzzle/ground-mountain";
  static constexpr const char* FOREST_FIGURE = "figures/puzzle/ground-forest";
  static constexpr const char* DRAGON_FIGURE = "figures/puzzle/dragon";
  static constexpr const char* SHIELD_FIGURE = "figures/puzzle/shield";
  // The figures of the field, in the order a build loads them.
  static constexpr const char* FIGURES[] = {TERRAIN_FIGURE, MOUNTAIN_FIGURE, FOREST_FIGURE, DRAGON_FIGURE,
                                            SHIELD_FIGURE};
  static constexpr const char* FIRE_SOUND = "sfx/fireLoop";
  static constexpr const char* FIRE_ICON = "puzzle/fire-icon";

  // Corner distance of a tile hexagon on the small ground, in canvas units; the tiles of
  // the big ground are drawn smaller so that both fit the same place, between the bars
  // of a 19.5:9 screen too, where the ground is drawn at 0.875.
  static constexpr float SMALL_TILE_RADIUS = 85.0f;
  static constexpr float BIG_TILE_RADIUS = 60.0f;

  struct Layout {
    Engine::Vec2 groundPosition{330, -30};  // centre of the ground, from the canvas centre
    Engine::Vec2 shieldPosition{-790, 380};
    Engine::Vec2 fireCounterPosition{-600, 380};
    Engine::Color darkTilesColor{0.55f, 0.55f, 0.6f, 1};
    // Where the shield and the fire counter go, placed from its centre; none: where the
    // ground goes.
    Engine::GameObject* sideParent = nullptr;
  };

  struct Result {
    Engine::GameObject* root = nullptr;  // the object everything was built under
    PuzzleMode::GroundScript* ground = nullptr;
    PuzzleMode::DragonScript* dragon = nullptr;
    PuzzleMode::ShieldScript* shield = nullptr;
    PuzzleMode::FireCounterScript* fireCounter = nullptr;
  };

  // Selects `level` in the level catalogue and builds its field under `canvas` (an
  // object on a canvas); without one, under a new canvas of its own at the scene root.
  static Result Build(int level, Engine::GameObject* canvas, const Layout& layout);
  static Result Build(int level, Engine::GameObject* canvas = nullptr);

  // The sound-effect player that the dragon and the shield play through, for a field
  // built without the scene around it (a scene brings its own).
  static SfxPlayerScript* BuildSoundEffectPlayer();

  // Where tile `number` stands, from the centre of the ground, on a ground of that size.
  static Engine::Vec2 TilePosition(int number, bool smallGround);
};

}  // namespace Tarnvale::Scenes
