// Names of the sound-effect clips of the "sfx" resource folder.
#pragma once

namespace Tarnvale {

// Gives the effect clips names that code can share instead of repeating the strings. The values
// carry no folder: SfxPlayerScript::getClip puts its resourcesPath in front, so CLICK becomes
// "sfx/click" with the default folder. Each value has to match its resource exactly, which the
// compiler cannot check. Constant and value can differ in word order, as SPLASH_ROAR and
// "roarSplash" do.
struct SfxKeys {
  static constexpr const char* CLICK = "click";
  static constexpr const char* ACTION_LOADING_START = "loadActionStart";
  static constexpr const char* ACTION_LOADING_STOP = "loadActionStop";
  static constexpr const char* SCENE_APPEAR = "sceneAppear";
  static constexpr const char* BG_APPEAR = "backgroundAppear";
  static constexpr const char* BEGIN_DRAG = "beginDrag";
  static constexpr const char* BLOCK_SHIFT = "blockShift";
  static constexpr const char* DAMAGE = "damage";
  static constexpr const char* NEGATIVE_POPUP = "negativePopup";
  static constexpr const char* POSITIVE_POPUP = "positivePopup";
  static constexpr const char* DRAGON_ATTACK = "dragonAttack";
  static constexpr const char* STAR_APPEAR = "starAppear";
  static constexpr const char* STAR = "star";
  static constexpr const char* ROBOT_CLICK = "robotClick";
  static constexpr const char* MAIN_ROAR = "mainRoar";
  static constexpr const char* BREATH_ROAR = "breathRoar";
  static constexpr const char* LOCK = "lock";
  static constexpr const char* SPLASH_ROAR = "roarSplash";
  static constexpr const char* FLY_LOW_CLICK = "flyLowClick";
};

}  // namespace Tarnvale
