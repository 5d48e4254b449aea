// The tutorial popup of the puzzle scene: a title (shown upper case), a subtitle that
// carries the level's explanation, an optional message, up to three stars (lit without
// a sound) and the animated button. Its texts can change in place, with a short fade,
// for the second page of a two-page popup; the button waits until the new page shows.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/ConfirmationPopupScript.h"

namespace Engine {
class Figure;
class Text;
}  // namespace Engine

namespace Tarnvale {
class FaderScript;
class PopupConfirmButtonScript;
class SkeletonFaderScript;
}  // namespace Tarnvale

namespace Tarnvale::PuzzleMode {

class PopupStarsScript;

class TutorialPopupScript : public ConfirmationPopupScript {
 public:
  static constexpr const char* LOOP_ANIMATION = "loop";
  // Seconds of each half of a change of the texts: out, then in.
  static constexpr float TEXT_FADE_TIME = 0.1f;

  std::string Title;
  std::string Subtitle;
  std::string Message;
  int StarsNumber = 0;
  bool PlayStarSfx = false;

  // Set in the scene.
  Engine::Ref<Engine::Text> subtitleText;
  Engine::Ref<FaderScript> titleFader;
  Engine::Ref<FaderScript> subtitleFader;
  Engine::Ref<FaderScript> messageFader;
  Engine::Ref<Engine::Figure> animationSkel;
  Engine::Ref<SkeletonFaderScript> animationSkelFader;
  Engine::Ref<PopupConfirmButtonScript> confirmButton;
  Engine::Ref<PopupStarsScript> stars;

  void ShowPopup(Callback yesCallback, Callback noCallback) override;
  void ShowPopupImmediately(Callback yesCallback, Callback noCallback) override;
  void ClosePopup(bool deactivatePopup) override;
  void ClosePopupImmediately(bool deactivatePopup) override;

  // Fades the texts out, swaps them and fades them in again; then the button answers.
  void ChangeText(const std::string& newTitle, const std::string& newSubtitle, const std::string& newMessage);
  bool IsChangingText() const;

 private:
  void Show(Callback yesCallback, Callback noCallback, bool immediately);
  void Close(bool deactivatePopup, bool immediately);
  void StopTextChange();
  void SetTexts();
  void SetButtonEnabled(bool enabled);
  Engine::Routine ChangeTextCoroutine();

  Engine::RoutineHandle textChangeCoroutine;
  Engine::RoutineHandle cleanupCoroutine;
  bool confirmationEventAdded = false;
  Engine::Subscriptions confirmation;
};

}  // namespace Tarnvale::PuzzleMode
