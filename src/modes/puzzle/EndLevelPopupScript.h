// What the two end-of-level popups share: a title (shown upper case), a subtitle, the
// goal box (its heading upper case over the goal lines, or no box at all), the stars,
// and animated buttons dressed by their kind (next, repeat, confirm). A press on a
// button first disables every button of the popup, so one answer is all it takes.
//
// While a popup is open its buttons carry the names a script addresses them by, by what
// they do: "PopupRepeat", and "PopupNext" for the one that leads on (the last level's
// confirm too); closed, they go back to the names the scene gave them, so that no
// hidden popup answers to those names.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/ConfirmationPopupScript.h"

namespace Engine {
class Figure;
class Image;
class Text;
}  // namespace Engine

namespace Tarnvale {
class PopupConfirmButtonScript;
class SkeletonFaderScript;
}  // namespace Tarnvale

namespace Tarnvale::PuzzleMode {

class PopupStarsScript;

class EndLevelPopupScript : public ConfirmationPopupScript {
 public:
  enum class ButtonType { Confirm = 0, Repeat = 1, Next = 2 };

  static constexpr const char* LOOP_ANIMATION = "loop";
  static constexpr const char* BUTTON_SLOT = "tasto";
  static constexpr const char* GLARE_SLOT = "bagliore";
  static constexpr const char* CONFIRM = "conferma";
  static constexpr const char* REPEAT = "ripeti";
  static constexpr const char* NEXT = "successivo";
  static constexpr const char* GLARE_SUFFIX = "-bagliore";
  static constexpr const char* NEXT_BUTTON_NAME = "PopupNext";
  static constexpr const char* REPEAT_BUTTON_NAME = "PopupRepeat";

  // The picture of a button of that kind, and its glare.
  static const char* ButtonAttachment(ButtonType type);
  static std::string GlareAttachment(ButtonType type);
  // The name of an open popup's button of that kind.
  static const char* ButtonName(ButtonType type);

  std::string Title;
  std::string Subtitle;
  std::string Message;  // the goal lines
  std::string Goal;     // the heading of the goal box; empty: no goal box
  int StarsNumber = 0;
  bool PlayStarSfx = false;

  // Set in the scene.
  Engine::Ref<Engine::Text> subtitleText;
  Engine::Ref<Engine::Text> goalsText;
  Engine::Ref<Engine::Image> goalImage;
  Engine::Ref<PopupStarsScript> stars;

  void ShowPopup(Callback yesCallback, Callback noCallback) override;
  void ShowPopupImmediately(Callback yesCallback, Callback noCallback) override;
  void ClosePopup(bool deactivatePopup) override;
  void ClosePopupImmediately(bool deactivatePopup) override;

 protected:
  struct Button {
    ButtonType type;
    Engine::Figure* skel;
    SkeletonFaderScript* fader;
    PopupConfirmButtonScript* button;
    Engine::RoutineHandle* cleanup;
  };
  // The popup's buttons, as the scene set them.
  virtual std::vector<Button> Buttons() = 0;
  // Subscribes the popup to its buttons; called on every show, it does so once.
  virtual void ConnectButtons() = 0;

  void SetButtonsEnabled(bool enabled);

 private:
  void Show(Callback yesCallback, Callback noCallback, bool immediately);
  void Close(bool deactivatePopup, bool immediately);
  void ShowTexts();
  void NameButtons(bool open);

  std::vector<std::string> sceneNames_;  // of the buttons, in the order of Buttons()
};

}  // namespace Tarnvale::PuzzleMode
