/*
 * Reads a popup's texts through the NarratorScript, which tells its speakers apart by the owner
 * passed to Say. The popup's Shown and Closing events only set flags, apart from the stop on
 * closing, and Update acts on them: it makes the pending reading, then compares the texts shown
 * with readTexts_ to notice a turned page. Subscriptions last from OnEnable to OnDisable.
 */
#include "ui/PopupNarrationScript.h"

#include "audio/NarrationLines.h"
#include "audio/NarratorScript.h"
#include "engine/ui/Text.h"
#include "shell/StateControllerScript.h"
#include "shell/TextControllerScript.h"
#include "ui/ConfirmationPopupScript.h"
#include "ui/PopupConfirmButtonScript.h"

namespace Tarnvale {

void PopupNarrationScript::OnEnable() {
  if (PopupConfirmButtonScript* button = speakerButton.Get()) {
    subscriptions_.Add(button->Clicked, [this] { Read(); });
    button->IsEnabled = true;
  }
  if (ConfirmationPopupScript* box = popup.Get()) {
    subscriptions_.Add(box->Shown, [this] {
      open_ = true;
      readPending_ = readOnOpen;
    });
    subscriptions_.Add(box->Closing, [this] {
      open_ = false;
      readPending_ = false;
      if (NarratorScript* narrator = NarratorScript::Instance()) narrator->StopFor(this);
    });
  }
}

void PopupNarrationScript::OnDisable() {
  subscriptions_.Clear();
  open_ = false;
  readPending_ = false;
  if (NarratorScript* narrator = NarratorScript::Instance()) narrator->StopFor(this);
}

void PopupNarrationScript::Update() {
  if (readPending_) {
    // Cleared whether or not the narration is on, so one opening gives one attempt.
    readPending_ = false;
    if (StateControllerScript::IsNarrationOn()) Read();
    return;
  }
  if (!open_) return;
  NarratorScript* narrator = NarratorScript::Instance();
  const bool reading = narrator && narrator->Owner() == this;
  // With no reading of its own to stop and no automatic reading to start, a changed text needs no
  // action.
  if (!reading && !readOnOpen) return;
  std::vector<std::string> shown = ShownTexts();
  if (shown == readTexts_) return;
  // A new page: what was being read of the last one no longer shows.
  if (reading) narrator->StopFor(this);
  // With the narration off the new texts are still recorded; otherwise each following Update would
  // take the same page for a new one.
  if (readOnOpen && StateControllerScript::IsNarrationOn())
    Read();
  else
    readTexts_ = std::move(shown);
}

std::vector<std::string> PopupNarrationScript::ShownTexts() const {
  std::vector<std::string> shown;
  for (const auto& ref : texts) {
    if (const Engine::Text* text = ref.Get(); text && !text->text.empty()) shown.push_back(text->text);
  }
  return shown;
}

void PopupNarrationScript::Read() {
  NarratorScript* narrator = NarratorScript::Instance();
  TextControllerScript* textController = TextControllerScript::Instance();
  if (!narrator || !textController) return;
  // Kept so that Update compares later pages with exactly the texts handed to the narrator.
  readTexts_ = ShownTexts();
  narrator->Say(NarrationLines::ClipsFor(readTexts_, *textController), this);
}

}  // namespace Tarnvale
