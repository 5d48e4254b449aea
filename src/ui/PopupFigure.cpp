/*
 * Runs a popup's figure in step with its fader and clears it afterwards in a coroutine owned by
 * the popup. Start and Stop both begin by stopping the coroutine in the caller's handle, so a
 * reset left from an earlier close cannot wipe the animation of a new show.
 */
#include "ui/PopupFigure.h"

#include "engine/figure/Figure.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale {

void PopupFigure::Reset(Engine::Figure& figure) {
  figure.GetState().ClearTracks();
  figure.SetToSetupPose();
}

Engine::Routine PopupFigure::ResetAfter(float seconds, Engine::Figure* figure) {
  // Held as a Ref across the wait, since the figure may be destroyed before the seconds are over.
  Engine::Ref<Engine::Figure> target(figure);
  if (seconds > 0) co_await Engine::WaitForSeconds(seconds);
  if (Engine::Figure* f = target.Get()) Reset(*f);
}

void PopupFigure::Start(Engine::Component& owner, Engine::RoutineHandle& resetCoroutine, Engine::Figure& figure,
                        SkeletonFaderScript& fader, const std::string& loopAnimation, bool immediately) {
  owner.StopCoroutine(resetCoroutine);
  figure.GetState().SetAnimation(0, loopAnimation, true);
  if (immediately)
    fader.FadeInImmediately();
  else
    fader.FadeIn();
}

void PopupFigure::Stop(Engine::Component& owner, Engine::RoutineHandle& resetCoroutine, Engine::Figure& figure,
                       SkeletonFaderScript& fader, bool immediately) {
  owner.StopCoroutine(resetCoroutine);
  if (immediately) {
    fader.FadeOutImmediately();
    Reset(figure);
    return;
  }
  // FadingTime() is read before FadeOut looks for the controller. Without this call a fader not
  // used yet could still report 0, and ResetAfter would then clear the figure without waiting.
  fader.CheckFadingController();
  resetCoroutine = owner.StartCoroutine(ResetAfter(fader.FadingTime(), &figure));
  fader.FadeOut();
}

}  // namespace Tarnvale
