// The introduction of an activity: a title (shown upper case), a subtitle, a message,
// an optional looping figure and the animated confirm button that closes it. The button
// answers "yes" only while the popup is shown.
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

class PopupConfirmButtonScript;
class SkeletonFaderScript;

class IntroPopupScript : public ConfirmationPopupScript {
 public:
  static constexpr const char* LOOP_ANIMATION = "loop";

  std::string Title;
  std::string Subtitle;
  std::string Message;
  Engine::Ref<Engine::Text> subtitleText;
  Engine::Ref<Engine::Figure> animationSkel;
  Engine::Ref<SkeletonFaderScript> animationSkelFader;
  Engine::Ref<PopupConfirmButtonScript> confirmButton;

  void ShowPopup(Callback yesCallback, Callback noCallback) override;
  void ShowPopupImmediately(Callback yesCallback, Callback noCallback) override;
  void ClosePopup(bool deactivatePopup) override;
  // The box still fades; the figure goes at once.
  void ClosePopupImmediately(bool deactivatePopup) override;

 protected:
  Engine::RoutineHandle animCoroutine;
  bool confirmationEventAdded = false;

 private:
  void BeginShow();
  void EndShow(bool immediately);
  void Close(bool deactivatePopup, bool figureImmediately);
  void OnClicked();
  void SetButtonEnabled(bool enabled);

  Engine::Subscriptions confirmation;
};

}  // namespace Tarnvale
