/*
 * Assembles the popup object trees: a stretched panel holding a dark background and a box, with
 * the popup's script on the box and the panel's script on the panel. Four notices go through one
 * template; the introduction and the coming-soon notice are put together separately because they
 * have a subtitle and their own layout. In each case the parts are created first, stored in the
 * popup script's fields, and the popup script is then stored in its panel. A build scope spans
 * that work, so scripts do not wake while fields are still unset. The services are a separate
 * tree.
 */
#include "scenes/PopupBuilder.h"

#include "audio/ButtonClickSoundControllerScript.h"
#include "audio/SoundLoading.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/figure/Figure.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "menus/splash/ComingSoonPopupPanelScript.h"
#include "menus/splash/ComingSoonPopupScript.h"
#include "modes/sequence/TransferFailedPopupPanelScript.h"
#include "scenes/kit/SceneKit.h"
#include "shell/TextControllerScript.h"
#include "ui/FaderScript.h"
#include "ui/FadingControllerScript.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/IntroPopupPanelScript.h"
#include "ui/IntroPopupScript.h"
#include "ui/PopupConfirmButtonScript.h"
#include "ui/SequencePopupPanelScript.h"
#include "ui/SkeletonFaderScript.h"
#include "ui/SkeletonFadingControllerScript.h"
#include "ui/VolumePopupPanelScript.h"
#include "ui/VolumePopupScript.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;

constexpr int kTitleSize = 68;
// Shared floor for titles, subtitles and messages: AddBoxText passes it as the minimum with each
// of the other sizes as the maximum, so it has to stay below all three.
constexpr int kMinTextSize = 40;
constexpr int kMessageSize = 58;
constexpr int kSubtitleSize = 60;

// Places inside a box, from its centre.
constexpr Placement kTitle{.position = {0, 285}, .size = {1140, 110}};
constexpr Placement kNoticeFigure{.position = {-370, -40}, .size = {340, 340}};
// Counting half the width to each side of its position, the text runs from 180 - 360 = -180 to
// 540, while the figure ends at -370 + 170 = -200. That leaves a gap of 20, so widening either
// means moving the other.
constexpr Placement kNoticeMessage{.position = {180, -50}, .size = {720, 460}};
// The introduction has more to say: its subtitle and message take the room beside a
// smaller figure, above the confirm button.
constexpr Placement kIntroSubtitle{.position = {150, 172}, .size = {840, 84}};
constexpr Placement kIntroFigure{.position = {-450, -60}, .size = {300, 300}};
// Fitted between its neighbours: it spans -25 ± 145, so -170 to 120. The subtitle starts at 172 -
// 42 = 130 and the confirm button reaches up to -272 + 85 = -187, leaving gaps of 10 and 17.
constexpr Placement kIntroMessage{.position = {150, -25}, .size = {840, 290}};
constexpr Placement kConfirmButton{.position = {150, -272}, .size = {170, 170}};
// The coming-soon notice has no button: its gift and its words share the box.
constexpr Placement kComingSoonFigure{.position = {-400, -60}, .size = {340, 380}};
// Its top edge, -60 + 180 = 120, matches the introduction's message because both popups use
// kIntroSubtitle; its bottom edge, -240, goes down into the room the confirm button takes there.
// Moving the shared subtitle affects both.
constexpr Placement kComingSoonMessage{.position = {150, -60}, .size = {840, 360}};

// Texts of a box shrink to fit what the language has to say, never below a size a young
// reader can take in.
Engine::Text* AddBoxText(GameObject* box, const std::string& name, const Placement& at, int maxSize,
                         Engine::Color color) {
  // The label starts empty; callers keep the returned pointer in the popup's script, through which
  // the words can be set.
  return AddLabel(box, name, at, "",
                  {.fontSize = maxSize, .color = color, .minFontSize = kMinTextSize, .lineSpacing = 1.05f});
}

Engine::Text* AddTitle(GameObject* box, const std::string& popup) {
  return AddBoxText(box, PopupBuilder::PartName(popup, "Title"), kTitle, kTitleSize, Palette::INK);
}

Engine::Text* AddMessage(GameObject* box, const std::string& popup, const Placement& at) {
  return AddBoxText(box, PopupBuilder::PartName(popup, "Message"), at, kMessageSize, Palette::INK_SOFT);
}

// The picture of a popup, invisible until its popup fades it in.
template <class Script>
void AddPopupFigure(Script* script, GameObject* box, const std::string& popup, const std::string& figurePath,
                    const Placement& at) {
  // Script can be any popup script with the fields animationSkel and animationSkelFader. The
  // figure gets a fader of its own, apart from the one on the box, so showing the box alone does
  // not bring the picture's alpha up from 0.
  Engine::Figure* figure =
      AddFigure(box, PopupBuilder::PartName(popup, "Figure"), at, figurePath, {.color = Palette::WHITE.WithAlpha(0)});
  script->animationSkel = figure;
  script->animationSkelFader = figure->gameObject().AddComponent<SkeletonFaderScript>();
}

}  // namespace

// The closed box: transparent, not answering and letting every tap through to the scene.
GameObject* PopupBuilder::BuildBox(GameObject* panel, const std::string& popup) {
  GameObject* box = AddRect(panel, popup, {.size = PopupBuilder::BOX_SIZE});
  auto* group = box->AddComponent<Engine::CanvasGroup>();
  group->alpha = 0;
  group->interactable = false;
  // This overrides the box picture's raycastTarget below: while it is false the picture catches
  // nothing, so opening the popup has to turn it on along with the alpha.
  group->blocksRaycasts = false;
  box->AddComponent<FaderScript>();
  // Opaque to taps, so that a tap on the box never reaches the dark background.
  AddFigure(box, PopupBuilder::PartName(popup, "Box"), {.size = PopupBuilder::BOX_SIZE}, PopupBuilder::BOX_FIGURE,
            {.raycastTarget = true});
  // The caller adds the popup script to this same object, next to the group and the fader.
  return box;
}

namespace {

// The panel of a popup with its dark background, as every panel script wants it.
template <class Panel>
Panel* BuildPanel(GameObject* parent, const std::string& popup) {
  GameObject* panel = AddRect(parent, PopupBuilder::PanelName(popup), Placement::Stretched());
  // Made before the box, so that the box, a later child of the panel, draws over it.
  GameObject* background = PopupBuilder::BuildDarkBackground(panel, PopupBuilder::BackgroundName(popup));
  auto* script = panel->AddComponent<Panel>();
  // Both lookups rely on BuildDarkBackground having put an Image and a FaderScript on the very
  // object it returns.
  script->backgroundImage = background->GetComponent<Engine::Image>();
  script->backgroundFader = background->GetComponent<FaderScript>();
  return script;
}

// A notice: its panel and its box with a title, a figure and a message. Only the names,
// the figure and the field of the panel that holds the box tell the notices apart.
template <class Panel>
Panel* BuildNoticePopup(GameObject* parent, const std::string& popup, const char* figurePath,
                        Engine::Ref<VolumePopupScript> Panel::*boxField) {
  // Opened before the first object is made and closed on return, after the box is stored in the
  // panel.
  Engine::BuildScope scope;
  auto* panel = BuildPanel<Panel>(parent, popup);
  GameObject* box = PopupBuilder::BuildBox(&panel->gameObject(), popup);
  auto* notice = box->AddComponent<VolumePopupScript>();
  notice->title = AddTitle(box, popup);
  AddPopupFigure(notice, box, popup, figurePath, kNoticeFigure);
  notice->message = AddMessage(box, popup, kNoticeMessage);
  // Panel is deduced from this member pointer, so the field must be declared in the panel class
  // itself: for an inherited one, the pointer would name the base class and the base would be
  // built.
  panel->*boxField = notice;
  return panel;
}

}  // namespace

GameObject* PopupBuilder::BuildPopupCanvas() {
  return MakeCanvas(POPUP_CANVAS_NAME, {.sortingOrder = POPUP_SORTING_ORDER});
}

GameObject* PopupBuilder::BuildDarkBackground(GameObject* panel, const std::string& name) {
  Engine::Image* image =
      AddImage(panel, name, Placement::Stretched(), {.color = Engine::Color::Black(), .raycastTarget = true});
  // The group below is only made transparent and, unlike the box's, is not told to let taps
  // through. Turning the image off is what keeps this full-screen layer from swallowing taps while
  // the popup is closed.
  image->SetEnabled(false);
  GameObject* background = &image->gameObject();
  background->AddComponent<Engine::CanvasGroup>()->alpha = 0;
  background->AddComponent<FaderScript>();
  return background;
}

HeadphonesPopupPanelScript* PopupBuilder::BuildHeadphonesPopup(GameObject* parent) {
  return BuildNoticePopup(parent, HEADPHONES_POPUP, HEADPHONES_FIGURE, &HeadphonesPopupPanelScript::headphonesPopup);
}

VolumePopupPanelScript* PopupBuilder::BuildVolumePopup(GameObject* parent) {
  return BuildNoticePopup(parent, VOLUME_POPUP, VOLUME_FIGURE, &VolumePopupPanelScript::volumePopup);
}

SequencePopupPanelScript* PopupBuilder::BuildTransferPopup(GameObject* parent) {
  return BuildNoticePopup(parent, TRANSFER_POPUP, TRANSFER_FIGURE, &SequencePopupPanelScript::sequencePopup);
}

// Not among the panels BuildNoticePopups makes, so a scene that wants it calls this itself. It
// shares its picture with the transfer popup; the popup name keeps their objects apart.
SequenceMode::TransferFailedPopupPanelScript* PopupBuilder::BuildTransferFailedPopup(GameObject* parent) {
  return BuildNoticePopup(parent, TRANSFER_FAILED_POPUP, TRANSFER_FIGURE,
                          &SequenceMode::TransferFailedPopupPanelScript::transferFailedPopup);
}

IntroPopupPanelScript* PopupBuilder::BuildIntroPopup(GameObject* parent, const std::string& figure) {
  Engine::BuildScope scope;
  auto* panel = BuildPanel<IntroPopupPanelScript>(parent, INTRO_POPUP);
  GameObject* box = BuildBox(&panel->gameObject(), INTRO_POPUP);
  auto* intro = box->AddComponent<IntroPopupScript>();
  intro->title = AddTitle(box, INTRO_POPUP);
  intro->subtitleText =
      AddBoxText(box, PartName(INTRO_POPUP, "Subtitle"), kIntroSubtitle, kSubtitleSize, Palette::ORANGE_DEEP);
  AddPopupFigure(intro, box, INTRO_POPUP, figure, kIntroFigure);
  intro->message = AddMessage(box, INTRO_POPUP, kIntroMessage);

  Engine::Figure* buttonFigure = AddFigure(box, PartName(INTRO_POPUP, "ConfirmButton"), kConfirmButton,
                                           CONFIRM_BUTTON_FIGURE, {.raycastTarget = true});
  // The figure, the clickable and the confirm script share one object, so the figure that receives
  // the tap is also the one the script holds.
  GameObject& button = buttonFigure->gameObject();
  auto* confirm = button.AddComponent<PopupConfirmButtonScript>();
  confirm->myClickable = button.AddComponent<ClickableObjectScript>();
  confirm->skeleton = buttonFigure;
  intro->confirmButton = confirm;
  panel->introPopup = intro;
  return panel;
}

Splash::ComingSoonPopupPanelScript* PopupBuilder::BuildComingSoonPopup(GameObject* parent) {
  Engine::BuildScope scope;
  auto* panel = BuildPanel<Splash::ComingSoonPopupPanelScript>(parent, COMING_SOON_POPUP);
  GameObject* box = BuildBox(&panel->gameObject(), COMING_SOON_POPUP);
  auto* popup = box->AddComponent<Splash::ComingSoonPopupScript>();
  popup->title = AddTitle(box, COMING_SOON_POPUP);
  popup->subtitleText =
      AddBoxText(box, PartName(COMING_SOON_POPUP, "Subtitle"), kIntroSubtitle, kSubtitleSize, Palette::ORANGE_DEEP);
  AddPopupFigure(popup, box, COMING_SOON_POPUP, COMING_SOON_FIGURE, kComingSoonFigure);
  popup->message = AddMessage(box, COMING_SOON_POPUP, kComingSoonMessage);
  panel->comingSoonPopup = popup;
  return panel;
}

PopupBuilder::NoticePopups PopupBuilder::BuildNoticePopups(const std::string& introFigure) {
  // Encloses the scopes of the builders called below, so that the four panels wake together once
  // the canvas is complete.
  Engine::BuildScope scope;
  NoticePopups popups;
  popups.canvas = BuildPopupCanvas();
  // The order of these calls is the stacking order: later children draw over earlier ones, which
  // puts the headphones notice on top and the transfer notice at the bottom.
  popups.transfer = BuildTransferPopup(popups.canvas);
  popups.intro = BuildIntroPopup(popups.canvas, introFigure);
  popups.volume = BuildVolumePopup(popups.canvas);
  popups.headphones = BuildHeadphonesPopup(popups.canvas);
  return popups;
}

GameObject* PopupBuilder::BuildPopupServices() {
  Engine::BuildScope scope;
  auto* services = GameObject::Create("Popup Services");
  services->AddComponent<FadingControllerScript>();
  services->AddComponent<SkeletonFadingControllerScript>();
  services->AddComponent<TextControllerScript>();
  auto* clickSound = GameObject::Create("ButtonClickSound", services);
  auto* output = clickSound->AddComponent<Engine::AudioSource>();
  // Set before the scope ends and the source wakes; otherwise a click would sound as the scene
  // starts.
  output->SetPlayOnAwake(false);
  output->SetClip(SoundLoading::LoadOrReport(CLICK_SOUND));
  clickSound->AddComponent<ButtonClickSoundControllerScript>();
  return services;
}

}  // namespace Tarnvale::Scenes
