// One tile of the puzzle ground: open ground, a mountain or a forest, as the selected
// level says. It shows one of its three figures in the look of the level's region,
// marks the dragon's starting tile, the goal tile and the attack tile, and for a forest
// holds the fire stage and plays the fire, flame and air-attack animations. The ground
// drives it; the fire counter hears when a forest catches fire or is put out.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/figure/Figure.h"
#include "modes/puzzle/ForestFire.h"
#include "modes/puzzle/TileDirection.h"
#include "modes/puzzle/model/ForestState.h"

namespace Tarnvale::PuzzleMode {

class GroundElementScript : public Engine::Component {
 public:
  enum class GroundType { Terrain = 0, Mountain = 1, Forest = 2 };
  using ForestState = PuzzleMode::ForestState;

  static constexpr const char* DRAGON_ANIM = "dragon";
  static constexpr const char* GOAL_ANIM = "goal";
  static constexpr const char* GOAL_ATTACK_ANIM = "goal-attack";
  static constexpr const char* MOUNTAIN_LOOP_ANIM = "loop";
  static constexpr const char* FOREST_GROUND_ANIM = "ground";
  static constexpr const char* FOREST_FIRE_ANIM = "fire";
  static constexpr const char* FOREST_FIRE_HALF = "half";
  static constexpr const char* FOREST_FIRE_FULL = "full";
  static constexpr const char* FOREST_FIRE_APPEAR = "appear";
  static constexpr const char* FOREST_FLAME_ANIM = "flame";
  static constexpr const char* ATTACK_ANIM = "attack";
  static constexpr const char* TERRAIN_SLOT = "terreno";
  static constexpr const char* MOUNTAIN_SLOT = "montagna";
  static constexpr const char* MOUNTAIN_UP_SLOT = "montagna-sopra";
  static constexpr const char* TOP_ATTACHMENT = "cima";
  static constexpr const char* GRASS = "erba";
  static constexpr const char* SAND = "sabbia";
  static constexpr const char* EARTH = "terra";
  static constexpr const char* SNOW = "neve";
  static constexpr const char* ATTACK_NEXT_EVENT = "attack-next";
  static constexpr int MOUNTAIN_LOOP_NUMBER = 4;
  static constexpr int FIRE_TRACK = 1;
  static constexpr int ATTACK_TRACK = 1;
  static constexpr int FLAME_TRACK_1 = ForestFire::FLAME_TRACK_1;
  static constexpr int FLAME_TRACK_2 = ForestFire::FLAME_TRACK_2;
  static constexpr int FLAME_TRACK_3 = ForestFire::FLAME_TRACK_3;
  static constexpr int FLAME_TRACK_4 = ForestFire::FLAME_TRACK_4;
  static constexpr float DRAGON_OFF_MIX = 0.2f;

  static inline Engine::StaticEvent<> StartedBurn;  // a forest caught fire
  static inline Engine::StaticEvent<> StopBurn;     // a burning forest was put out by an air attack

  // The three pictures, set in the scene.
  Engine::Ref<Engine::Figure> terrainSkel;
  Engine::Ref<Engine::Figure> mountainSkel;
  Engine::Ref<Engine::Figure> forestSkel;

  ForestState State() const { return state_; }
  GroundType Ground() const { return ground_; }
  TileDirection BurningDirection() const { return burningDirection_; }
  // The figure in use, none before the first frame.
  Engine::Figure* ActiveSkel() const { return activeSkel_.Get(); }
  // The tile's number: its object name read as a number.
  int Number() const;
  const ForestFire& Fire() const { return fire_; }

  // Where the dragon stands on this tile: the anchored position of its rectangle.
  Engine::Vec2 GetTilePosition() const;
  void SetDragonOn();
  void SetDragonOff();
  // Advances the fire one stage (forests only) and returns the new state.
  ForestState Burn(TileDirection fromDirection);
  // Puts the forest out with the air-attack animation; onAttackNext runs when the
  // blast has passed and may go on to the next tile.
  void Attack(TileDirection fromDirection, std::function<void()> onAttackNext);
  // Puts a burning forest out quietly, for a reset of the ground.
  void ResetForest(TileDirection fromDirection);

  // The name of a region's look: GroundKind 2 sand, 3 earth, 4 snow, anything else grass.
  static std::string KindName(int groundKind);

 protected:
  void Start() override;

 private:
  void ChooseFigure();
  void Show(Engine::Figure* figure);
  void ShowFlame(int number, int track);
  void ClearFlames();

  ForestState state_ = ForestState::Normal;
  GroundType ground_ = GroundType::Terrain;
  Engine::Ref<Engine::Figure> activeSkel_;
  bool isDragonOn_ = false;
  // No fire has reached the tile yet: a side outside South..SouthEast.
  TileDirection burningDirection_ = static_cast<TileDirection>(0);
  ForestFire fire_;
};

}  // namespace Tarnvale::PuzzleMode
