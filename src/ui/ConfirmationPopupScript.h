// A popup box with a title, a message and two answers: the panel that shows it hands
// over what "yes" and "no" do, and the box runs them when the child answers. Its object
// carries a canvas group (interactable only while shown) and a fader that fades the
// box in and out; the answers are forgotten once a close has faded out.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenId.h"
#include "ui/AbstractPopupScript.h"

namespace Engine {
class CanvasGroup;
class Figure;
class Text;
}  // namespace Engine

namespace Tarnvale {

class FaderScript;

class ConfirmationPopupScript : public AbstractPopupScript {
 public:
  using Callback = std::function<void()>;

  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Text> message;

  // The box has begun to show, its texts set; it has begun to close.
  Engine::Event<> Shown;
  Engine::Event<> Closing;

  void ClosePopup(bool deactivatePopup) override;
  virtual void SetTitle(const std::string& titleString);
  virtual void SetMessage(const std::string& messageString);
  virtual void ShowPopup(Callback yesCallback, Callback noCallback);
  virtual void DisableInteraction();
  virtual void ShowPopupImmediately(Callback yesCallback, Callback noCallback);
  virtual void ClosePopupImmediately(bool deactivatePopup);
  // Cancels `tweenToCheck` if it runs and sets the figure's alpha at once.
  virtual void FadeAnimImmediately(float alpha, Engine::Figure* anim, Engine::TweenId tweenToCheck);
  // Cancels `tweenToCheck` if it runs and fades the figure's alpha to `alpha` over `time`
  // (quadratic ease-in-out); the new tween's id goes to `tweenId`.
  virtual void FadeAnim(float time, float alpha, Engine::Figure* anim, Engine::TweenId tweenToCheck,
                        Engine::TweenId& tweenId);

  void ReEnableYes();
  void OnYesPress();
  void OnNoPress();
  void CancelBehaviour();

  // While open the box takes the pointer hits over it; closed, it lets them through to
  // the scene even while it fades out.
  void SetBlocksRaycasts(bool block);
  // Raises, naming the piece, unless the box has the canvas group and the fader that
  // every show and close of it needs.
  void RequireParts() const;
  Engine::CanvasGroup* Group() const { return myCanvasGroup.Get(); }
  FaderScript* Fader() const { return myFader.Get(); }
  bool HasConfirmCallback() const { return static_cast<bool>(confirmCallback); }
  bool HasCancelCallback() const { return static_cast<bool>(cancelCallback); }

 protected:
  void Awake() override;

  Callback confirmCallback;
  Callback cancelCallback;
  Engine::RoutineHandle closingCoroutine;
  Engine::Ref<FaderScript> myFader;
  Engine::Ref<Engine::CanvasGroup> myCanvasGroup;

 private:
  Engine::Routine CloseSequence(bool deactivatePopup);
  // Shown again after a close that deactivated it, the box must be active to fade in.
  void PrepareShow(Callback yesCallback, Callback noCallback);
  void SetInteractable(bool interactable);
  FaderScript& RequireFader() const;
  Engine::CanvasGroup& RequireGroup() const;
};

}  // namespace Tarnvale
