// The base of every popup panel: a singleton that owns a dark background layer and shows
// and hides its popups over it, in a fixed order with timed waits.
//
// Show: the background darkens and the popup fades in in the same frame; only once the
// background's fading time has passed does a click on the dark background act as the
// popup's "no", so a tap meant for the scene just before the popup came up does not
// dismiss it. Close: that click goes first, then the popup fades out and the background
// fades to clear; the background image is switched off once it has faded.
//
// Each show or close runs as a timed sequence whose handle the caller keeps, one per
// popup: a new show or close of the same popup stops the one still pending, and any
// darkening stops a pending switch-off of the background.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "audio/ButtonClickSoundControllerScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/input/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "shell/AbstractSingletonScript.h"
#include "shell/TextControllerScript.h"
#include "ui/ConfirmationPopupScript.h"
#include "ui/FaderScript.h"
#include "ui/FadingControllerScript.h"

namespace Tarnvale {

template <class T>
class AbstractPopupPanelScript : public AbstractSingletonScript<T> {
 public:
  using Callback = std::function<void()>;
  using PointerAction = std::function<void(Engine::PointerEventData&)>;

  // The dark layer behind the popups, enabled only while it shows, and its fader, whose
  // fading time paces the panel's waits.
  Engine::Ref<Engine::Image> backgroundImage;
  Engine::Ref<FaderScript> backgroundFader;

  // Makes a click on the dark background run `pointerAction`; one installed before is
  // replaced, so the action never runs twice for one click. Without a fader: nothing.
  void AddFaderPointerClickTrigger(PointerAction pointerAction) {
    FaderScript* fader = backgroundFader.Get();
    if (!fader) return;
    RemoveFaderPointerClickTrigger();
    fader->gameObject().template AddComponent<Engine::EventTrigger>()->Add(Engine::EventTriggerType::PointerClick,
                                                                           std::move(pointerAction));
  }
  Engine::EventTrigger* GetPointerClickTrigger() const {
    FaderScript* fader = backgroundFader.Get();
    return fader ? fader->gameObject().template GetComponent<Engine::EventTrigger>() : nullptr;
  }
  void RemoveFaderPointerClickTrigger() {
    if (Engine::EventTrigger* trigger = GetPointerClickTrigger()) Engine::GameObject::Destroy(trigger);
  }

  // The text of `keyCode` in the current language; empty without a text controller in
  // the scene.
  static std::string TextOf(const std::string& keyCode, bool upperCase) {
    TextControllerScript* texts = TextControllerScript::Instance();
    if (!texts) return {};
    std::string text = texts->GetTextFromName(keyCode);
    return upperCase ? Engine::ToUpper(text) : text;
  }
  static void WriteTextIfEmpty(Engine::Text* textField, const std::string& keyCode, bool upperCase) {
    if (textField && textField->text.empty()) textField->text = TextOf(keyCode, upperCase);
  }
  static std::string GetStringIfEmpty(const std::string& textField, const std::string& keyCode, bool upperCase) {
    return textField.empty() ? TextOf(keyCode, upperCase) : textField;
  }

 protected:
  // The button click of the scene, for the panels' dismiss actions; silent without a
  // click sound controller.
  static void PlayClickSound() {
    if (ButtonClickSoundControllerScript* clicks = ButtonClickSoundControllerScript::Instance())
      clicks->PlayClickSound();
  }

  Engine::RoutineHandle faderCoroutine;
  Engine::RoutineHandle openCloseCoroutine;

  // Everything an opening or closing of `popup` reaches, checked before the panel
  // changes any state of its own: a scene that lacks a piece fails here, naming it, and
  // the panel stays as it was instead of counting as open with nothing shown.
  template <class P>
  P& RequireParts(const Engine::Ref<P>& popup) const {
    RequireBackground();
    P* box = popup.Get();
    RequirePopup(box).RequireParts();
    return *box;
  }

  Engine::Routine ShowPopup(Callback showPopupAction, PointerAction faderPointerClickAction, bool darkenBackground,
                            bool addFaderPointerClick) {
    if (darkenBackground) DarkenBackground();
    if (showPopupAction) showPopupAction();
    co_await Engine::WaitForSeconds(BackgroundFadingTime());
    if (faderPointerClickAction && addFaderPointerClick)
      AddFaderPointerClickTrigger(std::move(faderPointerClickAction));
  }

  Engine::Routine ClosePopup(Callback closePopupAction, bool enlightBackGround) {
    RemoveFaderPointerClickTrigger();
    if (closePopupAction) closePopupAction();
    if (enlightBackGround) EnlightBackground();
    co_await Engine::WaitForSeconds(BackgroundFadingTime());
  }

  void ShowPopupImmediately(const Callback& showPopupAction, PointerAction faderPointerClickAction,
                            bool darkenBackground, bool addFaderPointerClick) {
    if (darkenBackground) DarkenBackgroundImmediately();
    if (showPopupAction) showPopupAction();
    if (faderPointerClickAction && addFaderPointerClick)
      AddFaderPointerClickTrigger(std::move(faderPointerClickAction));
  }

  void ClosePopupImmediately(const Callback& closePopupAction, bool enlightBackGround) {
    RemoveFaderPointerClickTrigger();
    if (closePopupAction) closePopupAction();
    if (enlightBackGround) EnlightBackgroundImmediately();
  }

  // `popupCoroutine` is the handle of the popup's show or close sequence: the pending one
  // is stopped and the new one takes its place.
  void ShowGenericConfirmPopup(ConfirmationPopupScript* popup, Engine::RoutineHandle& popupCoroutine,
                               Callback yesCallback, Callback noCallback, bool darkenBackground,
                               bool addFaderPointerClick) {
    // Checked here: a routine's error would only reach the log.
    RequireBackground();
    Engine::Ref<ConfirmationPopupScript> target(&RequirePopup(popup));
    this->StopCoroutine(popupCoroutine);
    PointerAction backgroundClick = AsPointerAction(noCallback);
    popupCoroutine = this->StartCoroutine(
        ShowPopup([target, yes = std::move(yesCallback), no = std::move(noCallback)] { target->ShowPopup(yes, no); },
                  std::move(backgroundClick), darkenBackground, addFaderPointerClick));
  }

  void CloseGenericConfirmPopup(ConfirmationPopupScript* popup, Engine::RoutineHandle& popupCoroutine,
                                bool enlightBackground, bool deactivatePopup) {
    RequireBackground();
    Engine::Ref<ConfirmationPopupScript> target(&RequirePopup(popup));
    this->StopCoroutine(popupCoroutine);
    popupCoroutine = this->StartCoroutine(
        ClosePopup([target, deactivatePopup] { target->ClosePopup(deactivatePopup); }, enlightBackground));
  }

  void ShowGenericConfirmPopupImmediately(ConfirmationPopupScript* popup, Engine::RoutineHandle& popupCoroutine,
                                          const Callback& yesCallback, const Callback& noCallback,
                                          bool darkenBackground, bool addFaderPointerClick) {
    this->StopCoroutine(popupCoroutine);
    ConfirmationPopupScript& target = RequirePopup(popup);
    ShowPopupImmediately([&] { target.ShowPopupImmediately(yesCallback, noCallback); }, AsPointerAction(noCallback),
                         darkenBackground, addFaderPointerClick);
  }

  void CloseGenericConfirmPopupImmediately(ConfirmationPopupScript* popup, Engine::RoutineHandle& popupCoroutine,
                                           bool enlightBackground, bool deactivatePopup) {
    this->StopCoroutine(popupCoroutine);
    ConfirmationPopupScript& target = RequirePopup(popup);
    ClosePopupImmediately([&] { target.ClosePopupImmediately(deactivatePopup); }, enlightBackground);
  }

  // The pair for a panel with a single popup, whose sequence is the panel's own.
  void ShowConfirmationPopup(ConfirmationPopupScript* popup, Callback yesCallback, Callback noCallback,
                             bool darkenBackground, bool addFaderPointerClick) {
    ShowGenericConfirmPopup(popup, openCloseCoroutine, std::move(yesCallback), std::move(noCallback), darkenBackground,
                            addFaderPointerClick);
  }
  void CloseConfirmationPopup(ConfirmationPopupScript* popup, bool enlightBackground, bool deactivatePopup) {
    CloseGenericConfirmPopup(popup, openCloseCoroutine, enlightBackground, deactivatePopup);
  }

  void DarkenBackground() {
    FaderScript& fader = RequireBackground();
    this->StopCoroutine(faderCoroutine);
    backgroundImage->SetEnabled(true);
    fader.FadeInToValue(Darkness());
  }

  void EnlightBackground() {
    FaderScript& fader = RequireBackground();
    if (!fader.gameObject().ActiveInHierarchy()) return;
    this->StopCoroutine(faderCoroutine);
    faderCoroutine = this->StartCoroutine(HideBackground());
  }

  void DarkenBackgroundImmediately() {
    FaderScript& fader = RequireBackground();
    this->StopCoroutine(faderCoroutine);
    backgroundImage->SetEnabled(true);
    fader.FadeImmediatelyToValue(Darkness());
  }

  void EnlightBackgroundImmediately() {
    FaderScript& fader = RequireBackground();
    if (!fader.gameObject().ActiveInHierarchy()) return;
    this->StopCoroutine(faderCoroutine);
    fader.FadeOutImmediately();
    backgroundImage->SetEnabled(false);
  }

 private:
  static PointerAction AsPointerAction(const Callback& callback) {
    if (!callback) return nullptr;
    return [callback](Engine::PointerEventData&) { callback(); };
  }

  float Darkness() const {
    FadingControllerScript* controller = FadingControllerScript::Instance();
    if (!controller)
      throw std::runtime_error("Popup panel <" + this->Name() + "> found no fading controller in the scene.");
    return controller->BackgroundDarkness();
  }

  Engine::Routine HideBackground() {
    FaderScript& fader = RequireBackground();
    fader.FadeOut();
    co_await Engine::WaitForSeconds(fader.FadingTime());
    if (Engine::Image* image = backgroundImage.Get()) image->SetEnabled(false);
  }

  // A fader used before its first frame has not yet read its fading time.
  float BackgroundFadingTime() {
    FaderScript& fader = RequireBackground();
    fader.CheckFadingController();
    return fader.FadingTime();
  }

  FaderScript& RequireBackground() const {
    if (!backgroundImage) throw std::runtime_error("Popup panel <" + this->Name() + "> has no background image.");
    if (!backgroundFader) throw std::runtime_error("Popup panel <" + this->Name() + "> has no background fader.");
    return *backgroundFader;
  }

  ConfirmationPopupScript& RequirePopup(ConfirmationPopupScript* popup) const {
    if (!popup) throw std::runtime_error("Popup panel <" + this->Name() + "> has no popup to show.");
    return *popup;
  }
};

}  // namespace Tarnvale
