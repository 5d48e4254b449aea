// A finger for the puzzle scenes that builds a program and plays it, through the pointer
// as a child's finger would (the mouse and its left button): it closes the level's start
// popup with taps on its button, drags the blocks from the palette into the program one
// by one, in program order, each let go over the first free cell (reached from below,
// so that it crosses no block of the program and opens no gap), and presses play. Each
// step waits until the scene can take it: touch is on, nothing covers the point it
// presses, the button or the block takes hits.
//
// It acts in its Update, so what it does reaches the scene in the next frame, as the
// input of a real finger does. It works on whichever puzzle scene is active; kept on an
// object that survives scene loads, it waits for one. The full runs of the puzzle tool
// and the desktop app's --program use it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "modes/puzzle/PuzzleActionType.h"

namespace Tarnvale::Scenes {

class PuzzleProgramHand : public Engine::Component {
 public:
  // Moves of a drag from the palette to the column of its cell, and from there up to it.
  static constexpr int STEPS_PER_LEG = 3;
  // Frames a block may stay out of reach on a scene that takes taps before the hand
  // gives up: the palette does not offer it, or the guided tutorial does not want it.
  static constexpr int PATIENCE_FRAMES = 120;

  enum class Stage { Opening, Building, Playing, Done, Failed };

  // Set before the hand's first frame: the blocks, and whether play is pressed once
  // they are all in the program.
  std::vector<PuzzleMode::PuzzleActionType> program;
  bool pressPlay = true;

  Stage CurrentStage() const { return stage_; }
  // Blocks in the program so far.
  int Placed() const { return placed_; }
  // The frame time at which play went down; none before.
  std::optional<Engine::Ticks> PlayPressedAt() const { return playPressedAt_; }
  // Why the hand gave up, naming the block it could not place.
  const std::string& Failure() const { return failure_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class Gesture { None, Tap, Drag };

  void Open();
  void Build();
  void Play();
  // Feeds the next point of a gesture under way; false when none is.
  bool Continue();
  void StartTap(Engine::Vec2 at);
  void StartDrag(Engine::Vec2 from, Engine::Vec2 column, Engine::Vec2 to);
  void Fail(const std::string& why);

  Stage stage_ = Stage::Opening;
  Gesture gesture_ = Gesture::None;
  std::vector<Engine::Vec2> path_;  // the points still to go, the release at the last
  bool dropPending_ = false;        // a drag has let go; the program's count tells if it took
  int placed_ = 0;
  int waited_ = 0;
  Engine::Subscriptions subscriptions_;
  std::optional<Engine::Ticks> playPressedAt_;
  std::string failure_;
};

}  // namespace Tarnvale::Scenes
