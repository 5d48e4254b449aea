/*
 * Controls the look and the fire of a single ground tile. On Start the tile reads its number from
 * its object's name, asks GameInfo whether that number is a mountain, a forest or open terrain,
 * and shows the matching figure. From then on its methods play animations on separate tracks of
 * that figure. A forest also keeps a burn state, which Burn raises step by step and which Attack
 * and ResetForest bring back to normal. The level has to be selected before Start runs, because
 * the tile type is chosen there.
 */
#include "modes/puzzle/GroundElementScript.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundScript.h"

namespace Tarnvale::PuzzleMode {
namespace {
// The numeric value of the direction is part of the animation names, so renumbering TileDirection
// would break them.
std::string Side(TileDirection d) { return std::to_string(static_cast<int>(d)); }
}  // namespace

std::string GroundElementScript::KindName(int groundKind) {
  switch (groundKind) {
    case 2:
      return SAND;
    case 3:
      return EARTH;
    case 4:
      return SNOW;
    default:
      return GRASS;
  }
}

// Reads the digits at the very start of the name: "12" and "12 (Clone)" both give 12. A name that
// starts with anything other than a number gives 0.
int GroundElementScript::Number() const {
  const std::string& name = gameObject().Name();
  int number = 0;
  std::from_chars(name.data(), name.data() + name.size(), number);
  return number;
}

// A tile laid out as UI answers with its anchored position, another one with its local position,
// so both are relative to the parent.
Engine::Vec2 GroundElementScript::GetTilePosition() const {
  if (auto* rect = GetComponent<Engine::RectTransform>()) return rect->anchoredPosition;
  return gameObject().transform.localPosition.XY();
}

void GroundElementScript::Start() {
  state_ = ForestState::Normal;
  const int number = Number();
  // Mountains are tested first, so a tile listed as both would be a mountain.
  if (GameInfo::IsTileMountain(number))
    ground_ = GroundType::Mountain;
  else if (GameInfo::IsTileForest(number))
    ground_ = GroundType::Forest;
  else
    ground_ = GroundType::Terrain;
  ChooseFigure();

  // On levels 1 and 2 the tiles off the path are darkened. This must follow ChooseFigure, which
  // resets the colour to white.
  if ((GameInfo::IsGuidedTutorial() || GameInfo::IsEnlightedPath()) && !GameInfo::IsTileInPath(number) && activeSkel_) {
    const auto* ground = gameObject().GetComponentInParent<GroundScript>();
    activeSkel_->color = ground ? ground->DarkTilesColor() : Engine::Color::White();
  }
  // Plays the dragon mark that was asked for before this tile had a figure.
  if (isDragonOn_) SetDragonOn();

  if (ground_ == GroundType::Terrain && activeSkel_) {
    // The goal mark replaces the dragon's: both play on track 0 of the open ground.
    if (number == GameInfo::GoalTile())
      activeSkel_->GetState().SetAnimation(0, GOAL_ANIM, true);
    else if (number == GameInfo::AttackTile())
      activeSkel_->GetState().SetAnimation(0, GOAL_ATTACK_ANIM, true);
  }
}

// A null figure hides all three and leaves activeSkel_ empty, which is why the rest of the code
// checks it before each use.
void GroundElementScript::Show(Engine::Figure* figure) {
  for (const auto& skel : {terrainSkel, mountainSkel, forestSkel})
    if (skel) skel->gameObject().SetActive(skel.Get() == figure);
  activeSkel_ = figure;
}

void GroundElementScript::ChooseFigure() {
  const std::string kind = KindName(GameInfo::GroundKind());
  switch (ground_) {
    case GroundType::Terrain:
      Show(terrainSkel.Get());
      if (activeSkel_) activeSkel_->SetAttachment(TERRAIN_SLOT, std::string(TERRAIN_SLOT) + "-" + kind + "1");
      break;
    case GroundType::Mountain:
      Show(mountainSkel.Get());
      if (activeSkel_) {
        // The upper bound is exclusive, hence the + 1: each mountain draws its own loop from 1 to
        // MOUNTAIN_LOOP_NUMBER.
        const int loop = Engine::Random::Range(1, MOUNTAIN_LOOP_NUMBER + 1);
        activeSkel_->GetState().SetAnimation(0, MOUNTAIN_LOOP_ANIM + std::to_string(loop), true);
        activeSkel_->SetAttachment(MOUNTAIN_SLOT, std::string(MOUNTAIN_SLOT) + "-" + kind);
        activeSkel_->SetAttachment(MOUNTAIN_UP_SLOT, std::string(TOP_ATTACHMENT) + "-" + kind);
      }
      break;
    case GroundType::Forest:
      Show(forestSkel.Get());
      if (activeSkel_)
        activeSkel_->GetState().SetAnimation(0, FOREST_GROUND_ANIM + std::to_string(GameInfo::GroundKind()), true);
      break;
  }
  if (activeSkel_) activeSkel_->color = Engine::Color::White();
}

// Before Start there is no figure to animate, so the request is only remembered, and Start repeats
// it.
void GroundElementScript::SetDragonOn() {
  if (ground_ == GroundType::Terrain && activeSkel_)
    activeSkel_->GetState().SetAnimation(0, DRAGON_ANIM, true);
  else
    isDragonOn_ = true;
}

void GroundElementScript::SetDragonOff() {
  if (ground_ == GroundType::Terrain && activeSkel_) activeSkel_->GetState().SetEmptyAnimation(0, DRAGON_OFF_MIX);
}

// Each call moves a forest one step: the first makes it Half, the second Full, and later ones
// change only the stored direction. Other tiles return their state untouched.
GroundElementScript::ForestState GroundElementScript::Burn(TileDirection fromDirection) {
  if (ground_ != GroundType::Forest) return state_;
  burningDirection_ = fromDirection;
  const std::string fire = FOREST_FIRE_ANIM + Side(fromDirection) + "-";
  switch (state_) {
    case ForestState::Normal: {
      const auto flames = fire_.CatchFire(fromDirection);
      if (activeSkel_) {
        auto& tracks = activeSkel_->GetState();
        tracks.SetAnimation(FIRE_TRACK, fire + FOREST_FIRE_HALF + "-" + FOREST_FIRE_APPEAR, false);
        // Queued behind the appearing animation, so the loop takes over when that one ends.
        tracks.AddAnimation(FIRE_TRACK, fire + FOREST_FIRE_HALF, true, 0);
        for (const auto& flame : flames) ShowFlame(flame.number, flame.track);
      }
      state_ = ForestState::Half;
      // Raised only when a fire starts, not when it grows, so it pairs with the single StopBurn of
      // Attack.
      StartedBurn.Raise();
      break;
    }
    case ForestState::Half: {
      const auto flames = fire_.Grow(fromDirection);
      if (activeSkel_) {
        auto& tracks = activeSkel_->GetState();
        tracks.SetAnimation(FIRE_TRACK, fire + FOREST_FIRE_FULL + "-" + FOREST_FIRE_APPEAR, false);
        // The full fire loops the same way whatever its side; only its appearance depends on the
        // direction.
        tracks.AddAnimation(FIRE_TRACK, std::string(FOREST_FIRE_ANIM) + "-" + FOREST_FIRE_FULL, true, 0);
        for (const auto& flame : flames) ShowFlame(flame.number, flame.track);
      }
      state_ = ForestState::Full;
      break;
    }
    case ForestState::Full:
      break;
  }
  return state_;
}

// A flame uses two tracks: it appears on the given one and, once that has finished, loops on the
// next. The callback holds its own reference to the figure and checks it, as it runs later.
void GroundElementScript::ShowFlame(int number, int track) {
  const std::string flame = FOREST_FLAME_ANIM + std::to_string(number);
  auto appear = activeSkel_->GetState().SetAnimation(track, flame + "-" + FOREST_FIRE_APPEAR, false);
  Engine::Ref<Engine::Figure> figure = activeSkel_;
  appear->complete.Subscribe([figure, flame, track](Engine::TrackEntry&) {
    if (figure) figure->GetState().SetAnimation(track + 1, flame, true);
  });
}

void GroundElementScript::ClearFlames() {
  if (!activeSkel_) return;
  // Runs one past the fourth flame's track because the loop of that flame plays there.
  for (int track = FLAME_TRACK_1; track <= FLAME_TRACK_4 + 1; ++track) activeSkel_->GetState().ClearTrack(track);
}

// Puts out a forest and passes the blast on through onAttackNext. A tile that isn't a forest
// returns without calling it, so the caller can't count on the callback there.
void GroundElementScript::Attack(TileDirection fromDirection, std::function<void()> onAttackNext) {
  if (ground_ != GroundType::Forest) return;
  // An unburnt forest still shows the blast but raises nothing, which keeps StopBurn from
  // outnumbering StartedBurn.
  if (state_ != ForestState::Normal) StopBurn.Raise();
  state_ = ForestState::Normal;
  if (!activeSkel_) {
    // Nothing to show: the blast passes at once.
    if (onAttackNext) onAttackNext();
    return;
  }
  auto attack = activeSkel_->GetState().SetAnimation(ATTACK_TRACK, ATTACK_ANIM + Side(fromDirection), false);
  // The blast moves on at a named event inside the animation, not at its end, so the next tile can
  // start while this one is still playing.
  attack->event.Subscribe([next = std::move(onAttackNext)](Engine::TrackEntry&, const Engine::FigureEvent& e) {
    if (e.name == ATTACK_NEXT_EVENT && next) next();
  });
  Engine::Ref<Engine::Figure> figure = activeSkel_;
  attack->complete.Subscribe([figure](Engine::TrackEntry&) {
    if (figure) figure->GetState().SetEmptyAnimation(ATTACK_TRACK, 0);
  });
  ClearFlames();
}

// Puts the fire out without raising StopBurn, so whoever counts fires by these events has to reset
// the count separately.
void GroundElementScript::ResetForest(TileDirection fromDirection) {
  if (ground_ != GroundType::Forest || state_ == ForestState::Normal) return;
  state_ = ForestState::Normal;
  if (activeSkel_) activeSkel_->GetState().SetAnimation(ATTACK_TRACK, ATTACK_ANIM + Side(fromDirection), false);
  ClearFlames();
}

}  // namespace Tarnvale::PuzzleMode
