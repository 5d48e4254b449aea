/*
 * Drives the top bar from one figure, with a separate track for each kind of motion: 0 for the
 * music loop, 1 for the home tap, 2 for the music tap. Start sets the title by scene name, copies
 * the current mute setting into state, then wires the buttons that the scene has set. After that a
 * press of the music button flips both state and the mute setting.
 */
#include "modes/controls/UpperUiScript.h"

#include <stdexcept>
#include <string>

#include "audio/AudioManager.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "input/ClickableObjectScript.h"
#include "modes/controls/ControlHelpers.h"
#include "modes/puzzle/GameInfo.h"
#include "shell/SceneObjectName.h"
#include "shell/TextControllerScript.h"
#include "shell/TextKeys.h"

namespace Tarnvale {
namespace {

constexpr const char* kRole = "Top bar";

// Does nothing for a graphic that is not set or has no RectTransform, so the title and the icon
// are both optional.
void ShiftRight(const Engine::Component* graphic, float dx) {
  if (!graphic) return;
  if (auto* rect = graphic->GetComponent<Engine::RectTransform>()) rect->anchoredPosition.x += dx;
}

}  // namespace

void UpperUiScript::Start() {
  Engine::Figure& figure = ControlHelpers::BindFigure(*this, mySkel, kRole);
  SetTitle();
  // OnVolumeDown flips state and the mute setting separately, so they must agree from the start;
  // otherwise the bar would show the opposite of the music.
  if (AudioManager::IsMusicMute()) {
    state = VolumeState::off;
    figure.GetState().SetAnimation(0, LOOP_OFF_ANIM, true);
  } else {
    state = VolumeState::on;
    figure.GetState().SetAnimation(0, LOOP_ANIM, true);
  }
  if (homeButton)
    buttonSubscriptions_.Add(homeButton->PointerDown, [this] {
      ControlHelpers::BindFigure(*this, mySkel, kRole).GetState().SetAnimation(1, HOME_TAP_ANIM, false);
    });
  if (volumeButton) buttonSubscriptions_.Add(volumeButton->PointerDown, [this] { OnVolumeDown(); });
  if (popupButton) buttonSubscriptions_.Add(popupButton->Clicked, [] { PopupButtonClicked.Raise(); });
}

void UpperUiScript::SetTitle() {
  const std::string& scene = Engine::Scenes::ActiveScene().Name();
  // Decided by elimination: a scene with a name other than these three counts as a puzzle, so a
  // new kind of screen must be added here and in the title choice below.
  const bool puzzle = scene != SceneObjectName::FREE_MODE_SCENE_NAME &&
                      scene != SceneObjectName::SEQUENCE_MODE_SCENE_NAME &&
                      scene != SceneObjectName::PUZZLE_LEVEL_SCENE_NAME;
  if (titleText) {
    TextControllerScript* texts = TextControllerScript::Instance();
    if (!texts)
      throw std::runtime_error(std::string(kRole) + " <" + Name() + "> found no text controller in the scene.");
    std::string title;
    if (scene == SceneObjectName::FREE_MODE_SCENE_NAME) {
      title = texts->GetTextFromName(TextKeys::FREE_MODE);
    } else if (scene == SceneObjectName::SEQUENCE_MODE_SCENE_NAME) {
      title = texts->GetTextFromName(TextKeys::SEQUENCE_MODE);
    } else if (scene == SceneObjectName::PUZZLE_LEVEL_SCENE_NAME) {
      title = texts->GetTextFromName(TextKeys::GAME_MODE);
    } else {
      title = texts->GetTextFromName(TextKeys::LEVEL);
      const std::string placeholder = TextKeys::LEVEL_PLACEHOLDER;
      // A text without the placeholder is used as it stands; otherwise its first occurrence gives
      // way to the number, so on level 7 it becomes 7.
      if (auto at = title.find(placeholder); at != std::string::npos)
        title.replace(at, placeholder.size(), std::to_string(PuzzleMode::GameInfo::Level()));
    }
    // Upper case comes last, because the placeholder is searched for in its original case.
    titleText->text = Engine::ToUpper(title);
  }
  if (puzzle) {
    ShiftRight(titleText.Get(), PUZZLE_POS_X_MODIFIER);
    ShiftRight(iconImage.Get(), PUZZLE_POS_X_MODIFIER);
  }
}

// The bar shows the new state at once; the music itself fades.
void UpperUiScript::OnVolumeDown() {
  ControlHelpers::PlayClickSound();
  auto& tracks = ControlHelpers::BindFigure(*this, mySkel, kRole).GetState();
  if (state == VolumeState::off) {
    tracks.SetAnimation(0, LOOP_ANIM, true);
    state = VolumeState::on;
  } else {
    tracks.SetAnimation(0, LOOP_OFF_ANIM, true);
    state = VolumeState::off;
  }
  // Played on its own track, so the tap runs over the loop just set on track 0 instead of
  // replacing it.
  tracks.SetAnimation(2, AUDIO_TAP_ANIM, false);
  AudioManager::MuteMusic(!AudioManager::IsMusicMute());
}

}  // namespace Tarnvale
