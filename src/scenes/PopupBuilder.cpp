#include "scenes/PopupBuilder.h"

#include <memory>
#include <stdexcept>

#include "audio/ButtonClickSoundControllerScript.h"
#include "audio/SoundLoading.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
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

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vec2;

constexpr Color kInk{0.05f, 0.23f, 0.40f};
constexpr Color kMessageInk{0.11f, 0.31f, 0.50f};
constexpr Color kSubtitleInk{0.76f, 0.37f, 0.0f};

constexpr int kTitleSize = 68;
constexpr int kMinTextSize = 40;
constexpr int kMessageSize = 58;
constexpr int kSubtitleSize = 60;

// Places inside a box, from its centre.
constexpr Vec2 kTitlePosition{0, 285};
constexpr Vec2 kTitleSize2{1140, 110};
constexpr Vec2 kFigurePosition{-370, -40};
constexpr Vec2 kFigureSize{340, 340};
constexpr Vec2 kNoticeMessagePosition{180, -50};
constexpr Vec2 kNoticeMessageSize{720, 460};
// The introduction has more to say: its subtitle and message take the room beside a
// smaller figure, above the confirm button.
constexpr Vec2 kIntroSubtitlePosition{150, 172};
constexpr Vec2 kIntroSubtitleSize{840, 84};
constexpr Vec2 kIntroFigurePosition{-450, -60};
constexpr Vec2 kIntroFigureSize{300, 300};
constexpr Vec2 kIntroMessagePosition{150, -25};
constexpr Vec2 kIntroMessageSize{840, 290};
constexpr Vec2 kConfirmButtonPosition{150, -272};
constexpr Vec2 kConfirmButtonSize{170, 170};

std::shared_ptr<const Engine::FigureData> LoadFigure(const std::string& path) {
  auto data = Engine::Resources::Load<Engine::FigureData>(path);
  if (!data) throw std::runtime_error("Figure <" + path + "> not found.");
  return data;
}

RectTransform* Centred(GameObject* o, Vec2 position, Vec2 size) {
  auto* rect = o->AddComponent<RectTransform>();
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

Engine::Text* AddText(GameObject* box, const std::string& name, Vec2 position, Vec2 size, int maxSize, Color color) {
  auto* o = GameObject::Create(name, box);
  Centred(o, position, size);
  auto* text = o->AddComponent<Engine::Text>();
  text->color = color;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->fontSize = maxSize;
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = maxSize;
  text->resizeTextMinSize = kMinTextSize;
  text->lineSpacing = 1.05f;
  text->raycastTarget = false;
  return text;
}

Engine::Figure* AddFigure(GameObject* parent, const std::string& name, const char* figurePath, Vec2 position,
                          Vec2 size) {
  auto* o = GameObject::Create(name, parent);
  Centred(o, position, size);
  return o->AddComponent<Engine::Figure>(LoadFigure(figurePath));
}

// The picture of a notice, invisible until its popup fades it in.
Engine::Figure* AddNoticeFigure(GameObject* box, const std::string& popup, const char* figurePath, Vec2 position,
                                Vec2 size, SkeletonFaderScript*& fader) {
  Engine::Figure* figure = AddFigure(box, PopupBuilder::PartName(popup, "Figure"), figurePath, position, size);
  figure->raycastTarget = false;
  figure->color = figure->color.WithAlpha(0);
  fader = figure->gameObject().AddComponent<SkeletonFaderScript>();
  return figure;
}

// The closed box: transparent, not answering and letting every tap through to the scene.
GameObject* BuildBox(GameObject* panel, const std::string& popup) {
  auto* box = GameObject::Create(popup, panel);
  Centred(box, {0, 0}, PopupBuilder::BOX_SIZE);
  auto* group = box->AddComponent<Engine::CanvasGroup>();
  group->alpha = 0;
  group->interactable = false;
  group->blocksRaycasts = false;
  box->AddComponent<FaderScript>();
  // Opaque to taps, so that a tap on the box never reaches the dark background.
  AddFigure(box, PopupBuilder::PartName(popup, "Box"), PopupBuilder::BOX_FIGURE, {0, 0}, PopupBuilder::BOX_SIZE);
  return box;
}

GameObject* BuildPanelObject(GameObject* parent, const std::string& popup) {
  auto* panel = GameObject::Create(PopupBuilder::PanelName(popup), parent);
  panel->AddComponent<RectTransform>()->StretchOverParent();
  return panel;
}

template <class Panel>
Panel* AddPanelScript(GameObject* panel, const std::string& popup) {
  GameObject* background = PopupBuilder::BuildDarkBackground(panel, PopupBuilder::BackgroundName(popup));
  auto* script = panel->AddComponent<Panel>();
  script->backgroundImage = background->GetComponent<Engine::Image>();
  script->backgroundFader = background->GetComponent<FaderScript>();
  return script;
}

VolumePopupScript* BuildNoticeBox(GameObject* panel, const std::string& popup, const char* figurePath) {
  GameObject* box = BuildBox(panel, popup);
  auto* script = box->AddComponent<VolumePopupScript>();
  script->title = AddText(box, PopupBuilder::PartName(popup, "Title"), kTitlePosition, kTitleSize2, kTitleSize, kInk);
  SkeletonFaderScript* fader = nullptr;
  script->animationSkel = AddNoticeFigure(box, popup, figurePath, kFigurePosition, kFigureSize, fader);
  script->animationSkelFader = fader;
  script->message = AddText(box, PopupBuilder::PartName(popup, "Message"), kNoticeMessagePosition, kNoticeMessageSize,
                            kMessageSize, kMessageInk);
  return script;
}

}  // namespace

GameObject* PopupBuilder::BuildPopupCanvas() {
  auto* canvas = GameObject::Create(POPUP_CANVAS_NAME);
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Engine::Canvas>()->sortingOrder = POPUP_SORTING_ORDER;
  canvas->AddComponent<Engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  return canvas;
}

GameObject* PopupBuilder::BuildDarkBackground(GameObject* panel, const std::string& name) {
  auto* background = GameObject::Create(name, panel);
  background->AddComponent<RectTransform>()->StretchOverParent();
  auto* image = background->AddComponent<Engine::Image>();
  image->color = Color::Black();
  image->SetEnabled(false);
  background->AddComponent<Engine::CanvasGroup>()->alpha = 0;
  background->AddComponent<FaderScript>();
  return background;
}

HeadphonesPopupPanelScript* PopupBuilder::BuildHeadphonesPopup(GameObject* parent) {
  Engine::BuildScope scope;
  GameObject* panel = BuildPanelObject(parent, HEADPHONES_POPUP);
  auto* script = AddPanelScript<HeadphonesPopupPanelScript>(panel, HEADPHONES_POPUP);
  script->headphonesPopup = BuildNoticeBox(panel, HEADPHONES_POPUP, HEADPHONES_FIGURE);
  return script;
}

VolumePopupPanelScript* PopupBuilder::BuildVolumePopup(GameObject* parent) {
  Engine::BuildScope scope;
  GameObject* panel = BuildPanelObject(parent, VOLUME_POPUP);
  auto* script = AddPanelScript<VolumePopupPanelScript>(panel, VOLUME_POPUP);
  script->volumePopup = BuildNoticeBox(panel, VOLUME_POPUP, VOLUME_FIGURE);
  return script;
}

SequencePopupPanelScript* PopupBuilder::BuildTransferPopup(GameObject* parent) {
  Engine::BuildScope scope;
  GameObject* panel = BuildPanelObject(parent, TRANSFER_POPUP);
  auto* script = AddPanelScript<SequencePopupPanelScript>(panel, TRANSFER_POPUP);
  script->sequencePopup = BuildNoticeBox(panel, TRANSFER_POPUP, TRANSFER_FIGURE);
  return script;
}

IntroPopupPanelScript* PopupBuilder::BuildIntroPopup(GameObject* parent) {
  Engine::BuildScope scope;
  GameObject* panel = BuildPanelObject(parent, INTRO_POPUP);
  auto* script = AddPanelScript<IntroPopupPanelScript>(panel, INTRO_POPUP);
  GameObject* box = BuildBox(panel, INTRO_POPUP);
  auto* popup = box->AddComponent<IntroPopupScript>();
  popup->title = AddText(box, PartName(INTRO_POPUP, "Title"), kTitlePosition, kTitleSize2, kTitleSize, kInk);
  popup->subtitleText = AddText(box, PartName(INTRO_POPUP, "Subtitle"), kIntroSubtitlePosition, kIntroSubtitleSize,
                                kSubtitleSize, kSubtitleInk);
  SkeletonFaderScript* fader = nullptr;
  popup->animationSkel = AddNoticeFigure(box, INTRO_POPUP, INTRO_FIGURE, kIntroFigurePosition, kIntroFigureSize, fader);
  popup->animationSkelFader = fader;
  popup->message = AddText(box, PartName(INTRO_POPUP, "Message"), kIntroMessagePosition, kIntroMessageSize,
                           kMessageSize, kMessageInk);

  Engine::Figure* buttonFigure = AddFigure(box, PartName(INTRO_POPUP, "ConfirmButton"), CONFIRM_BUTTON_FIGURE,
                                           kConfirmButtonPosition, kConfirmButtonSize);
  GameObject& button = buttonFigure->gameObject();
  auto* confirm = button.AddComponent<PopupConfirmButtonScript>();
  confirm->myClickable = button.AddComponent<ClickableObjectScript>();
  confirm->skeleton = buttonFigure;
  popup->confirmButton = confirm;
  script->introPopup = popup;
  return script;
}

PopupBuilder::NoticePopups PopupBuilder::BuildNoticePopups() {
  Engine::BuildScope scope;
  NoticePopups popups;
  popups.canvas = BuildPopupCanvas();
  popups.transfer = BuildTransferPopup(popups.canvas);
  popups.intro = BuildIntroPopup(popups.canvas);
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
  output->SetPlayOnAwake(false);
  output->SetClip(SoundLoading::LoadOrReport(CLICK_SOUND));
  clickSound->AddComponent<ButtonClickSoundControllerScript>();
  return services;
}

}  // namespace Tarnvale::Scenes
