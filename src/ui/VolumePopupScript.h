// The popup of the notices that only tell the child something (headphones, volume,
// transfer): a title, shown upper case, a message and, where the scene gives one, an
// animated figure that loops while the popup is shown and goes back to its setup pose
// once it has faded out.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/ConfirmationPopupScript.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {

class SkeletonFaderScript;

class VolumePopupScript : public ConfirmationPopupScript {
 public:
  static constexpr const char* LOOP_ANIMATION = "loop";

  std::string Title;
  std::string Message;
  std::string loopAnimationName = LOOP_ANIMATION;
  // The figure is animated only when its fader is set.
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

}  // namespace Tarnvale
