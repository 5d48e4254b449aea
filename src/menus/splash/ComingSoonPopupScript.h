// The box of the coming-soon notice: a title (shown upper case), a subtitle, a message
// and, where the scene gives one, a figure that loops while the box is shown and goes
// back to its setup pose once it has faded out.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/ConfirmationPopupScript.h"

namespace Engine {
class Figure;
class Text;
}  // namespace Engine

namespace Tarnvale {
class SkeletonFaderScript;
}

namespace Tarnvale::Splash {

class ComingSoonPopupScript : public ConfirmationPopupScript {
 public:
  static constexpr const char* LOOP_ANIMATION = "loop";

  // Filled by the panel.
  std::string Title;
  std::string Subtitle;
  std::string Message;
  // Set in the scene; the figure is animated only when its fader is set too.
  Engine::Ref<Engine::Text> subtitleText;
  Engine::Ref<Engine::Figure> animationSkel;
  Engine::Ref<SkeletonFaderScript> animationSkelFader;

  void ShowPopup(Callback yesCallback, Callback noCallback) override;
  void ShowPopupImmediately(Callback yesCallback, Callback noCallback) override;
  void ClosePopup(bool deactivatePopup) override;
  void ClosePopupImmediately(bool deactivatePopup) override;

 protected:
  Engine::RoutineHandle animCoroutine;

 private:
  void WriteTexts();
  void StartFigure(bool immediately);
  void StopFigure(bool immediately);
};

}  // namespace Tarnvale::Splash
