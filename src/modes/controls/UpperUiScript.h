// The top bar of the activities and the level menu: the title of the screen and three
// buttons. Home only animates here (the scene controller leaves the scene); the music
// button switches the music of the whole run on and off; the tutorial button asks the
// scene controller for its tutorial notice.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Figure;
class Image;
class Text;
}  // namespace Engine

namespace Tarnvale {

class ClickableObjectScript;

class UpperUiScript : public Engine::Component {
 public:
  enum class VolumeState : std::int32_t { on = 0, off = 1 };

  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr const char* LOOP_OFF_ANIM = "loop-off";
  static constexpr const char* AUDIO_TAP_ANIM = "tap-audio_add";
  static constexpr const char* HOME_TAP_ANIM = "tap-home_add";
  // In the puzzle scenes the title is longer: it and its icon move right by this much.
  static constexpr float PUZZLE_POS_X_MODIFIER = 97;

  static inline Engine::StaticEvent<> PopupButtonClicked;

  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Image> iconImage;
  Engine::Ref<ClickableObjectScript> homeButton;
  Engine::Ref<ClickableObjectScript> volumeButton;
  Engine::Ref<ClickableObjectScript> popupButton;
  // The bar's figure; the one on this object when the scene sets none.
  Engine::Ref<Engine::Figure> mySkel;

  // The music state the bar shows.
  VolumeState State() const { return state; }

 protected:
  void Start() override;

 private:
  void SetTitle();
  void OnVolumeDown();

  VolumeState state = VolumeState::on;
  Engine::Subscriptions buttonSubscriptions_;
};

}  // namespace Tarnvale
