// The three stars of a puzzle popup, left to right. Shown, all three appear frozen at
// the start of their appearance; then the earned ones light up one after the other,
// each starting the next at the moment it shines. The first star sounds as it appears
// and every lit star chimes, when asked, but only while the end-of-level popup is open:
// a popup closed half way through its stars falls silent. Stars that are not earned
// stay frozen, pale.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class AudioSource;
class Figure;
}  // namespace Engine

namespace Tarnvale {
class SkeletonFaderScript;
}

namespace Tarnvale::PuzzleMode {

class PopupStarsScript : public Engine::Component {
 public:
  static constexpr const char* APPEAR_ANIM = "appear";
  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr const char* SFX_APPEAR_EVENT = "sfx-stella1";
  static constexpr const char* SFX_ACTIVE_EVENT = "sfx-stella2";
  static constexpr int STAR_COUNT = 3;

  // Set in the scene.
  std::array<Engine::Ref<Engine::Figure>, STAR_COUNT> stars;
  std::array<Engine::Ref<SkeletonFaderScript>, STAR_COUNT> starFaders;
  Engine::Ref<Engine::AudioSource> starAppearAudioSource;

  // Lights the first `number` stars (none for 0), with their sounds when `playsfx`.
  void ShowStars(int number, bool playsfx);
  // The same with the stars faded in at once.
  void ShowStarsImmediately(int number, bool playsfx);
  void HideStars();
  void HideStarsImmediately();

 private:
  void Show(int number, bool playsfx, bool immediately);
  // Lights star `index`; it lights the next one up to `last` in its turn.
  void Activate(int index, int last, bool playsfx);
  static bool IsPanelOpen();
};

}  // namespace Tarnvale::PuzzleMode
