// The popups as shared scene templates: each builder makes one notice panel with its
// dark background and its popup box (texts, figure, buttons), wired and closed, ready
// for its panel to open. The panels go on a canvas of their own that draws over the
// scene's canvases and under the overlay.
//
// A panel's objects are named after its popup ("VolumePopup"): "<popup>Panel",
// "<popup>Background", the box "<popup>" with "<popup>Title", "<popup>Message",
// "<popup>Figure" and, for the introduction, "<popup>Subtitle" and
// "<popup>ConfirmButton".
//
// Like any template, each builder wakes what it made only once the whole tree is built
// and wired, also when it runs outside a scene load.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Tarnvale {
class HeadphonesPopupPanelScript;
class IntroPopupPanelScript;
class SequencePopupPanelScript;
class VolumePopupPanelScript;
}  // namespace Tarnvale

namespace Tarnvale::SequenceMode {
class TransferFailedPopupPanelScript;
}

namespace Tarnvale::Splash {
class ComingSoonPopupPanelScript;
}

namespace Tarnvale::Scenes {

class PopupBuilder {
 public:
  static constexpr const char* BOX_FIGURE = "figures/popups/box";
  static constexpr const char* HEADPHONES_FIGURE = "figures/popups/headphones";
  static constexpr const char* VOLUME_FIGURE = "figures/popups/volume";
  static constexpr const char* TRANSFER_FIGURE = "figures/popups/transfer";
  static constexpr const char* INTRO_FIGURE = "figures/popups/intro";
  static constexpr const char* CONFIRM_BUTTON_FIGURE = "figures/popups/confirm-button";
  static constexpr const char* COMING_SOON_FIGURE = "figures/menus/coming-soon";
  static constexpr const char* CLICK_SOUND = "sfx/click";

  static constexpr const char* POPUP_CANVAS_NAME = "Popup Canvas";
  // Over the scene's canvases, under the overlay that fades the scene in and out.
  static constexpr int POPUP_SORTING_ORDER = 500;

  static constexpr const char* HEADPHONES_POPUP = "HeadphonesPopup";
  static constexpr const char* VOLUME_POPUP = "VolumePopup";
  static constexpr const char* TRANSFER_POPUP = "TransferPopup";
  static constexpr const char* INTRO_POPUP = "IntroPopup";
  static constexpr const char* TRANSFER_FAILED_POPUP = "TransferFailedPopup";
  static constexpr const char* COMING_SOON_POPUP = "ComingSoonPopup";

  // The size of every popup box, in canvas units.
  static constexpr Engine::Vec2 BOX_SIZE{1280, 780};

  static Engine::GameObject* BuildPopupCanvas();
  // The dark layer of a panel: full screen, black, faded by a fader of its own, with its
  // image off until a popup shows. It takes every tap outside the popup box.
  static Engine::GameObject* BuildDarkBackground(Engine::GameObject* panel, const std::string& name);
  // A popup box named `popup` in `panel`, closed: transparent, not answering and letting
  // every tap through, with the canvas group and the fader its popup script needs and
  // the box picture, which takes the taps on the box while it is open.
  static Engine::GameObject* BuildBox(Engine::GameObject* panel, const std::string& popup);

  static HeadphonesPopupPanelScript* BuildHeadphonesPopup(Engine::GameObject* parent);
  static VolumePopupPanelScript* BuildVolumePopup(Engine::GameObject* parent);
  static SequencePopupPanelScript* BuildTransferPopup(Engine::GameObject* parent);
  // The introduction of an activity, with the activity's picture.
  static IntroPopupPanelScript* BuildIntroPopup(Engine::GameObject* parent, const std::string& figure = INTRO_FIGURE);
  // Sequence Mode's notice that a program could not be sent, with the transfer's figure.
  static SequenceMode::TransferFailedPopupPanelScript* BuildTransferFailedPopup(Engine::GameObject* parent);
  // The main menu's notice of an activity still to come: a title, a subtitle, the gift
  // and a message, closed by a tap anywhere.
  static Splash::ComingSoonPopupPanelScript* BuildComingSoonPopup(Engine::GameObject* parent);

  struct NoticePopups {
    Engine::GameObject* canvas = nullptr;
    SequencePopupPanelScript* transfer = nullptr;
    IntroPopupPanelScript* intro = nullptr;
    VolumePopupPanelScript* volume = nullptr;
    HeadphonesPopupPanelScript* headphones = nullptr;
  };
  // The popup canvas with the four notice panels, stacked so that the warnings start
  // over the others; the introduction shows `introFigure`.
  static NoticePopups BuildNoticePopups(const std::string& introFigure = INTRO_FIGURE);

  // What the popups need of their scene, for a scene that has none of it yet: the
  // fading controllers of groups and figures, the text controller and the button click.
  static Engine::GameObject* BuildPopupServices();

  // Names of a popup's objects.
  static std::string PanelName(const std::string& popup) { return popup + "Panel"; }
  static std::string BackgroundName(const std::string& popup) { return popup + "Background"; }
  static std::string PartName(const std::string& popup, const char* part) { return popup + part; }
};

}  // namespace Tarnvale::Scenes
