#include "scenes/PuzzlePopupBuilder.h"

#include "audio/SoundLoading.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/figure/Figure.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "modes/puzzle/DoubleButtonEndLevelPopupScript.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/PopupStarsScript.h"
#include "modes/puzzle/SingleButtonEndLevelPopupScript.h"
#include "modes/puzzle/TutorialPopupPanelScript.h"
#include "modes/puzzle/TutorialPopupScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/kit/SceneKit.h"
#include "ui/FaderScript.h"
#include "ui/PopupConfirmButtonScript.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using PuzzleMode::PopupStarsScript;
using Builder = PuzzlePopupBuilder;

constexpr Vec2 kCentre{0.5f, 0.5f};

constexpr int kTitleSize = 68;
constexpr int kSubtitleSize = 52;
constexpr int kTextSize = 44;
constexpr int kGoalLineSize = 40;
constexpr Vec2 kButtonSize{184, 184};
constexpr float kButtonY = -272;
constexpr float kStarSize = 140;
constexpr float kStarSpacing = 170;

// Places inside a box (1280 x 780), from its centre.
constexpr Placement kTitle{.position = {0, 285}, .size = {1140, 110}};
// The won level: its stars over their rays and confetti, the goal box under them; the
// levels without stars say their line where the goal box would be.
constexpr Vec2 kWonPictureAt{0, 150};
constexpr Placement kEndStars{.position = {0, 150}, .size = {3 * kStarSpacing, kStarSize}};
constexpr Placement kGoalImage{.position = {0, -55}, .size = {880, 240}};
constexpr Placement kGoalHeading{.position = {0, 28}, .size = {800, 56}};
constexpr Placement kGoalLines{.position = {0, -92}, .size = {860, 140}};
constexpr Placement kWonSubtitle{.position = {0, -55}, .size = {1000, 200}};
constexpr float kDoubleButtonX = 170;
// The lost level: the reason over the dragon's face.
constexpr Placement kLostSubtitle{.position = {0, 168}, .size = {1100, 120}};
constexpr Vec2 kLostPictureAt{0, -30};
// The tutorial: its picture on the left, the texts and the button beside it. The
// subtitle carries the level's explanation, some 120 characters in the longer
// languages: room for three lines at the smallest size, and for four of the shorter
// texts at sizes between.
constexpr Placement kTutorialPicture{.position = {-440, -40}, .scale = 1.1f};
constexpr float kTutorialColumnX = 170;
constexpr Placement kTutorialSubtitle{.position = {kTutorialColumnX, 115}, .size = {820, 220}};
constexpr Placement kTutorialStars{.position = {kTutorialColumnX, -70}, .size = {3 * kStarSpacing, kStarSize}};
constexpr Placement kTutorialMessage{.position = {kTutorialColumnX, -85}, .size = {820, 150}};

// Texts shrink to fit what the language has to say, never below a size a young reader
// can take in.
Engine::Text* AddText(GameObject* box, const char* part, const Placement& at, int maxSize, Engine::Color color) {
  return AddLabel(box, PopupBuilder::PartName(box->Name(), part), at, "",
                  {.fontSize = maxSize, .color = color, .minFontSize = Builder::MIN_TEXT_SIZE, .lineSpacing = 1.05f});
}

// A text with a fader of its own, for a popup that changes its texts in place.
Engine::Text* AddFadingText(GameObject* box, const char* part, const Placement& at, int maxSize, Engine::Color color) {
  Engine::Text* text = AddText(box, part, at, maxSize, color);
  text->gameObject().AddComponent<Engine::CanvasGroup>();
  text->gameObject().AddComponent<FaderScript>();
  return text;
}

FaderScript* FaderOf(Engine::Text* text) { return text->gameObject().GetComponent<FaderScript>(); }

struct Button {
  Engine::Figure* figure;
  SkeletonFaderScript* fader;
  PopupConfirmButtonScript* button;
};

// A button figure, invisible until its popup fades it in, that takes taps.
Button AddButton(GameObject* box, const std::string& name, Vec2 at, const char* figurePath) {
  Engine::Figure* figure = AddFigure(box, name, {.position = at, .size = kButtonSize, .pivot = kCentre}, figurePath,
                                     {.color = Palette::WHITE.WithAlpha(0), .raycastTarget = true});
  GameObject& object = figure->gameObject();
  auto* fader = object.AddComponent<SkeletonFaderScript>();
  auto* button = object.AddComponent<PopupConfirmButtonScript>();
  button->myClickable = object.AddComponent<ClickableObjectScript>();
  button->skeleton = figure;
  return {figure, fader, button};
}

PopupStarsScript* AddStars(GameObject* box, const Placement& at) {
  GameObject* row = AddRect(box, PopupBuilder::PartName(box->Name(), "Stars"), at);
  auto* stars = row->AddComponent<PopupStarsScript>();
  for (int i = 0; i < PopupStarsScript::STAR_COUNT; ++i) {
    Engine::Figure* star =
        AddFigure(row, Builder::StarName(box->Name(), i + 1),
                  {.position = {(static_cast<float>(i) - 1) * kStarSpacing, 0}, .size = {kStarSize, kStarSize}},
                  Builder::STAR_FIGURE, {.color = Palette::WHITE.WithAlpha(0)});
    stars->stars[i] = star;
    stars->starFaders[i] = star->gameObject().AddComponent<SkeletonFaderScript>();
  }
  auto* sound = row->AddComponent<Engine::AudioSource>();
  sound->SetPlayOnAwake(false);
  sound->SetClip(SoundLoading::LoadOrReport(Builder::STAR_APPEAR_SOUND));
  stars->starAppearAudioSource = sound;
  return stars;
}

// A picture of a popup, playing from the start; it fades with its box.
void AddPicture(GameObject* box, const char* figurePath, const Placement& at, const char* animation) {
  Placement centred = at;
  centred.pivot = kCentre;
  AddFigure(box, PopupBuilder::PartName(box->Name(), "Picture"), centred, figurePath, {.animation = animation});
}

// What both end-of-level popups show besides their buttons and their pictures.
void AddEndLevelParts(PuzzleMode::EndLevelPopupScript* popup, GameObject* box, const Placement& subtitleAt) {
  popup->title = AddText(box, "Title", kTitle, kTitleSize, Palette::INK);
  popup->subtitleText = AddText(box, "Subtitle", subtitleAt, kSubtitleSize, Palette::INK_SOFT);
  popup->stars = AddStars(box, kEndStars);
  popup->goalImage = AddImage(box, PopupBuilder::PartName(box->Name(), "GoalImage"), kGoalImage,
                              {.sprite = Builder::GOAL_BOX_SPRITE, .color = Palette::WHITE.WithAlpha(0)});
  popup->goalsText = AddText(box, "Goals", kGoalHeading, kTextSize, Palette::ORANGE_DEEP);
  popup->message = AddText(box, "Message", kGoalLines, kGoalLineSize, Palette::INK);
}

template <class Panel>
Panel* BuildPanel(GameObject* parent, const std::string& popup) {
  GameObject* panel = AddRect(parent, PopupBuilder::PanelName(popup), Placement::Stretched());
  GameObject* background = PopupBuilder::BuildDarkBackground(panel, PopupBuilder::BackgroundName(popup));
  auto* script = panel->AddComponent<Panel>();
  script->backgroundImage = background->GetComponent<Engine::Image>();
  script->backgroundFader = background->GetComponent<FaderScript>();
  return script;
}

}  // namespace

PuzzleMode::EndLevelPopupPanelScript* PuzzlePopupBuilder::BuildEndLevelPopups(GameObject* parent) {
  Engine::BuildScope scope;
  auto* panel = BuildPanel<PuzzleMode::EndLevelPopupPanelScript>(parent, END_LEVEL_POPUP);

  GameObject* single = PopupBuilder::BuildBox(&panel->gameObject(), SINGLE_POPUP);
  auto* lost = single->AddComponent<PuzzleMode::SingleButtonEndLevelPopupScript>();
  AddPicture(single, LOST_FIGURE, {.position = kLostPictureAt}, PICTURE_LOOP_ANIM);
  AddEndLevelParts(lost, single, kLostSubtitle);
  const auto button =
      AddButton(single, PopupBuilder::PartName(SINGLE_POPUP, "Button"), {0, kButtonY}, END_LEVEL_BUTTON_FIGURE);
  lost->animationSkel = button.figure;
  lost->animationSkelFader = button.fader;
  lost->confirmButton = button.button;
  panel->singleEndLevelPopup = lost;

  GameObject* twin = PopupBuilder::BuildBox(&panel->gameObject(), DOUBLE_POPUP);
  auto* won = twin->AddComponent<PuzzleMode::DoubleButtonEndLevelPopupScript>();
  AddPicture(twin, WON_FIGURE, {.position = kWonPictureAt}, PICTURE_LOOP_ANIM);
  AddEndLevelParts(won, twin, kWonSubtitle);
  const auto left = AddButton(twin, PopupBuilder::PartName(DOUBLE_POPUP, "LeftButton"), {-kDoubleButtonX, kButtonY},
                              END_LEVEL_BUTTON_FIGURE);
  won->cancelButtonSkel = left.figure;
  won->cancelButtonSkelFader = left.fader;
  won->cancelButton = left.button;
  const auto right = AddButton(twin, PopupBuilder::PartName(DOUBLE_POPUP, "RightButton"), {kDoubleButtonX, kButtonY},
                               END_LEVEL_BUTTON_FIGURE);
  won->confirmButtonSkel = right.figure;
  won->confirmButtonSkelFader = right.fader;
  won->confirmButton = right.button;
  panel->doubleEndLevelPopup = won;
  return panel;
}

PuzzleMode::TutorialPopupPanelScript* PuzzlePopupBuilder::BuildTutorialPopup(GameObject* parent) {
  Engine::BuildScope scope;
  auto* panel = BuildPanel<PuzzleMode::TutorialPopupPanelScript>(parent, TUTORIAL_POPUP);
  GameObject* box = PopupBuilder::BuildBox(&panel->gameObject(), TUTORIAL_POPUP);
  auto* popup = box->AddComponent<PuzzleMode::TutorialPopupScript>();
  // The fire levels show the air attack putting a fire out; the others a flight to the goal.
  AddPicture(box, TUTORIAL_FIGURE, kTutorialPicture,
             PuzzleMode::GameInfo::IsFireCounterEnabled() ? TUTORIAL_FIRE_ANIM : PICTURE_LOOP_ANIM);
  popup->title = AddFadingText(box, "Title", kTitle, kTitleSize, Palette::INK);
  popup->subtitleText = AddFadingText(box, "Subtitle", kTutorialSubtitle, kSubtitleSize, Palette::INK_SOFT);
  popup->message = AddFadingText(box, "Message", kTutorialMessage, kTextSize, Palette::INK_SOFT);
  popup->titleFader = FaderOf(popup->title.Get());
  popup->subtitleFader = FaderOf(popup->subtitleText.Get());
  popup->messageFader = FaderOf(popup->message.Get());
  popup->stars = AddStars(box, kTutorialStars);
  const auto button = AddButton(box, CONFIRM_BUTTON, {kTutorialColumnX, kButtonY}, PopupBuilder::CONFIRM_BUTTON_FIGURE);
  popup->animationSkel = button.figure;
  popup->animationSkelFader = button.fader;
  popup->confirmButton = button.button;
  panel->tutorialPopup = popup;
  return panel;
}

}  // namespace Tarnvale::Scenes
