// The popup framework below the notices: a bare panel with one confirmation popup, its
// answers, the immediate forms, deactivation, the figure fades and the panel's checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/input/EventTrigger.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/TextControllerScript.h"
#include "support/UiTree.h"
#include "ui/AbstractPopupPanelScript.h"
#include "ui/ConfirmationPopupScript.h"
#include "ui/FaderScript.h"
#include "ui/FadingControllerScript.h"
#include "ui/PopupConfirmButtonScript.h"

namespace Tarnvale {

// A panel that lets the tests call what concrete panels call.
class TestPopupPanelScript : public AbstractPopupPanelScript<TestPopupPanelScript> {
 public:
  using AbstractPopupPanelScript::CloseConfirmationPopup;
  using AbstractPopupPanelScript::CloseGenericConfirmPopupImmediately;
  using AbstractPopupPanelScript::DarkenBackground;
  using AbstractPopupPanelScript::EnlightBackground;
  using AbstractPopupPanelScript::ShowConfirmationPopup;
  using AbstractPopupPanelScript::ShowGenericConfirmPopup;
  using AbstractPopupPanelScript::ShowGenericConfirmPopupImmediately;
  // The generic show and close forms both take this handle, which is how a close can stop a show
  // that is still under way.
  Engine::RoutineHandle handle;
};

namespace {

using Engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Length of a fade in frames. The figure fade test below shows the scale: a fade of 0.2 s is half
// done after 6 frames, so 12 frames are 0.2 s at 60 frames a second.
constexpr int kFade = 12;

// Builds the least a panel needs: a full-screen background and a 600 x 400 box in the middle, each
// with a canvas group and a fader. The box covers x from 660 to 1260 and y from 340 to 740, so the
// taps at (20, 20) in the tests hit the background alone.
class PopupFrameworkTest : public testing::Test {
 protected:
  void SetUp() override {
    GameObject::Create("Services")->AddComponent<FadingControllerScript>();
    auto* canvas = TestSupport::MakeCanvas("Canvas");
    panelObject = GameObject::Create("Panel", canvas);
    panelObject->AddComponent<Engine::RectTransform>()->StretchOverParent();
    background = TestSupport::MakeBox("Background", panelObject, {960, 540}, {1920, 1080});
    // The background starts as a closed panel leaves it: image off and fully transparent. The
    // tests read these two values to tell whether it is shown.
    background->GetComponent<Engine::Image>()->SetEnabled(false);
    background->AddComponent<Engine::CanvasGroup>()->alpha = 0;
    background->AddComponent<FaderScript>();
    auto* box = TestSupport::MakeBox("Box", panelObject, {960, 540}, {600, 400});
    group = box->AddComponent<Engine::CanvasGroup>();
    group->alpha = 0;
    box->AddComponent<FaderScript>();
    popup = box->AddComponent<ConfirmationPopupScript>();
    panel = panelObject->AddComponent<TestPopupPanelScript>();
    // The references that a scene would set are wired by hand here, and some tests clear them
    // again to see how the panel reports the gap.
    panel->backgroundImage = background->GetComponent<Engine::Image>();
    panel->backgroundFader = background->GetComponent<FaderScript>();
    harness.RunFrames(1);
  }
  // Makes a callback that adds a word to the log when it runs, so the order and number of answers
  // can be compared. It keeps only the pointer, so the word must outlive the callback, as a string
  // literal does.
  ConfirmationPopupScript::Callback Note(const char* what) {
    return [this, what] { log.push_back(what); };
  }
  // The background answers clicks through an event trigger component that is added and removed as
  // needed, so its presence tells whether a click would be heard.
  bool Armed() const { return background->GetComponent<Engine::EventTrigger>() != nullptr; }

  Engine::Headless::Harness harness;
  // Declared after the harness because it is initialised with it, and members are built in the
  // order of their declaration.
  Engine::Headless::PointerScript pointer{harness};
  GameObject* panelObject = nullptr;
  GameObject* background = nullptr;
  Engine::CanvasGroup* group = nullptr;
  ConfirmationPopupScript* popup = nullptr;
  TestPopupPanelScript* panel = nullptr;
  std::vector<std::string> log;
};

// Each answer runs its callback and makes the box stop taking input, so a second tap cannot answer
// twice; ReEnableYes takes that back. CancelBehaviour counts as a no, which gives "yes", "no",
// "no" before the background is tapped for a third "no".
TEST_F(PopupFrameworkTest, AnswersRunTheCallbacksAndTurnTheBoxOff) {
  panel->ShowConfirmationPopup(popup, Note("yes"), Note("no"), true, true);
  ASSERT_TRUE(group->interactable);
  popup->OnYesPress();
  EXPECT_FALSE(group->interactable);
  popup->ReEnableYes();
  EXPECT_TRUE(group->interactable);
  popup->OnNoPress();
  popup->CancelBehaviour();
  EXPECT_THAT(log, ElementsAre("yes", "no", "no"));
  // The background is armed in the course of the show, so the tap waits for a full fade.
  harness.RunFrames(kFade);
  pointer.TapAt({20, 20});
  EXPECT_THAT(log, ElementsAre("yes", "no", "no", "no")) << "the background click is the popup's no";
}

// A click beside the box stands for a no. Without a no callback there is nothing to run, so the
// background is not armed at all, and a direct OnNoPress must cope with the missing callback.
TEST_F(PopupFrameworkTest, WithoutANoAnswerTheBackgroundClickDoesNothing) {
  panel->ShowConfirmationPopup(popup, Note("yes"), nullptr, true, true);
  // Three fades' length, so that a trigger added late would be noticed too.
  harness.RunFrames(3 * kFade);
  EXPECT_FALSE(Armed());
  pointer.TapAt({20, 20});
  popup->OnNoPress();
  EXPECT_THAT(log, IsEmpty());
  // Nor when asked not to arm it.
  panel->ShowConfirmationPopup(popup, Note("yes"), Note("no"), true, false);
  harness.RunFrames(3 * kFade);
  EXPECT_FALSE(Armed());
}

TEST_F(PopupFrameworkTest, ATriggerInstalledAgainReplacesTheOldOne) {
  panel->AddFaderPointerClickTrigger([this](Engine::PointerEventData&) { log.push_back("first"); });
  panel->AddFaderPointerClickTrigger([this](Engine::PointerEventData&) { log.push_back("second"); });
  // The background image starts disabled; darkening turns it on so that it can receive the tap.
  panel->DarkenBackground();
  harness.RunFrames(kFade);
  pointer.TapAt({20, 20});
  EXPECT_THAT(log, ElementsAre("second"));
  panel->RemoveFaderPointerClickTrigger();
  // Gives the removal a frame to take effect before the trigger is looked for.
  harness.RunFrames(1);
  EXPECT_EQ(panel->GetPointerClickTrigger(), nullptr);
}

// First an immediate close interrupts a show at half its fade, and nothing of that show may
// surface later, neither the trigger nor the fade. Then the immediate show and close are checked
// with no frame run in between, so their effects must be there when the call returns.
TEST_F(PopupFrameworkTest, ImmediateFormsActAtOnceAndStopAPendingShow) {
  panel->ShowGenericConfirmPopup(popup, panel->handle, Note("yes"), Note("no"), true, true);
  harness.RunFrames(kFade / 2);
  panel->CloseGenericConfirmPopupImmediately(popup, panel->handle, true, false);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FALSE(background->GetComponent<Engine::Image>()->Enabled());
  EXPECT_FALSE(popup->HasCancelCallback());
  harness.RunFrames(3 * kFade);
  EXPECT_FALSE(Armed()) << "the show's wait went on after the close";
  EXPECT_FLOAT_EQ(group->alpha, 0) << "the show's fade went on after the close";

  panel->ShowGenericConfirmPopupImmediately(popup, panel->handle, Note("yes"), Note("no"), true, true);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  // A darkened background is half transparent; 0.5 is its full strength, unlike the box, which
  // goes to 1.
  EXPECT_FLOAT_EQ(background->GetComponent<Engine::CanvasGroup>()->alpha, 0.5f);
  EXPECT_TRUE(Armed());
  panel->CloseGenericConfirmPopupImmediately(popup, panel->handle, true, true);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FALSE(background->GetComponent<Engine::Image>()->Enabled());
  EXPECT_FALSE(popup->HasConfirmCallback());
  // This close passed true as its last argument, so the popup object is switched off as well.
  EXPECT_FALSE(popup->gameObject().ActiveSelf());
  EXPECT_FALSE(Armed());
}

// Deactivation has to wait for the fade-out, as an object switched off early would vanish at once.
// After 11 of the 12 frames the popup is still active, after the twelfth it is not. Showing it
// again must first bring the object back.
TEST_F(PopupFrameworkTest, AClosedAndDeactivatedPopupComesBackWhenShown) {
  panel->ShowConfirmationPopup(popup, Note("yes"), Note("no"), true, true);
  harness.RunFrames(kFade);
  panel->CloseConfirmationPopup(popup, true, true);
  harness.RunFrames(kFade - 1);
  EXPECT_TRUE(popup->gameObject().ActiveSelf()) << "deactivated before it faded out";
  harness.RunFrames(1);
  EXPECT_FALSE(popup->gameObject().ActiveSelf());
  panel->ShowConfirmationPopup(popup, Note("yes"), Note("no"), true, true);
  harness.RunFrames(kFade);
  EXPECT_TRUE(popup->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

// The request made while the background object is inactive is dropped, not kept for later: once
// active again, the background is as dark as before even after three fades' time.
TEST_F(PopupFrameworkTest, LighteningAnInactiveBackgroundDoesNothing) {
  panel->DarkenBackground();
  harness.RunFrames(kFade);
  background->SetActive(false);
  panel->EnlightBackground();
  background->SetActive(true);
  harness.RunFrames(3 * kFade);
  EXPECT_TRUE(background->GetComponent<Engine::Image>()->Enabled());
  EXPECT_FLOAT_EQ(background->GetComponent<Engine::CanvasGroup>()->alpha, 0.5f);
}

// FadeAnim takes a duration, a target alpha, the figure, the tween to cancel and the place for the
// new tween's id. Two fades on one figure would both write its alpha, so the older one has to be
// handed in to be stopped.
TEST_F(PopupFrameworkTest, FigureFadesCancelTheTweenToCheck) {
  auto* figureObject = TestSupport::MakeBox("Figure", panelObject, {300, 300}, {100, 100}, false);
  auto* figure = figureObject->AddComponent<Engine::Figure>(
      Engine::FigureData::Parse(R"({"parts": [{"name": "root"}]})", "figure.json"));
  // Three different colour values, so that a fade that touched more than alpha would show.
  figure->color = {0.2f, 0.4f, 0.6f, 1};
  Engine::TweenId first;
  // The empty id means there is no earlier tween to cancel. Six frames into these 0.2 s, alpha has
  // gone from 1 to 0.5.
  popup->FadeAnim(0.2f, 0, figure, {}, first);
  harness.RunFrames(kFade / 2);
  EXPECT_NEAR(figure->color.a, 0.5f, 1e-4f);
  Engine::TweenId second;
  popup->FadeAnim(0.5f, 1, figure, first, second);
  EXPECT_FALSE(Engine::Tweens::IsTweening(first));
  // Thirty frames are the whole 0.5 s of the second fade, which ends at alpha 1.
  harness.RunFrames(30);
  EXPECT_EQ(figure->color, (Engine::Color{0.2f, 0.4f, 0.6f, 1}));
  popup->FadeAnim(1.0f, 0, figure, {}, first);
  popup->FadeAnimImmediately(0.3f, figure, first);
  // Sixty frames are the full second of the cancelled fade; had it gone on, alpha would be 0 by
  // now.
  harness.RunFrames(60);
  EXPECT_FLOAT_EQ(figure->color.a, 0.3f) << "the immediate fade stopped the running one";
}

// Goes through the lookup in order: without a text controller an empty text stays empty and
// nothing is thrown; with one, an empty text is filled from its key. A text that is already there
// is returned untouched in both situations.
TEST_F(PopupFrameworkTest, TextsOfKeysNeedATextControllerAndFillOnlyWhatIsEmpty) {
  using Panel = TestPopupPanelScript;
  EXPECT_EQ(Panel::GetStringIfEmpty("", "PU01", true), "") << "no text controller in the scene";
  EXPECT_EQ(Panel::GetStringIfEmpty("kept", "PU01", true), "kept");
  GameObject::Create("Texts")->AddComponent<TextControllerScript>();
  EXPECT_EQ(Panel::GetStringIfEmpty("", "G02", false), "FREE MODE");
  auto* text = TestSupport::MakeBox("Label", panelObject, {0, 0}, {10, 10}, false)->AddComponent<Engine::Text>();
  Panel::WriteTextIfEmpty(text, "PU05", true);
  EXPECT_EQ(text->text, "DRIVE YOUR DRAGON!");
  // The label was filled by the call before, so this other key changes nothing.
  Panel::WriteTextIfEmpty(text, "PU01", false);
  EXPECT_EQ(text->text, "DRIVE YOUR DRAGON!");
  // With a controller present an unknown key is an error, not an empty text.
  EXPECT_THROW(Panel::GetStringIfEmpty("", "NOPE", false), std::runtime_error);
}

TEST_F(PopupFrameworkTest, APanelWithoutItsBackgroundOrPopupNamesWhatIsMissing) {
  panel->backgroundFader = nullptr;
  try {
    panel->ShowConfirmationPopup(popup, nullptr, nullptr, true, true);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Popup panel <Panel> has no background fader.");
  }
  // The click trigger alone goes without the fader.
  panel->AddFaderPointerClickTrigger([](Engine::PointerEventData&) {});
  // With no fader the trigger is not installed and no error is raised; removing it is accepted
  // too. Showing the popup, in contrast, throws.
  EXPECT_EQ(panel->GetPointerClickTrigger(), nullptr);
  panel->RemoveFaderPointerClickTrigger();

  // Each piece is put back before the next one is taken away, so every failure has a single cause.
  panel->backgroundFader = background->GetComponent<FaderScript>();
  panel->backgroundImage = nullptr;
  EXPECT_THROW(panel->DarkenBackground(), std::runtime_error);
  panel->backgroundImage = background->GetComponent<Engine::Image>();
  EXPECT_THROW(panel->ShowConfirmationPopup(nullptr, nullptr, nullptr, true, true), std::runtime_error);
}

// The button reports the gap in the log during its first frame and does not throw to the caller,
// so the test reads the log. It needs no canvas or panel, just a harness of its own.
TEST(PopupConfirmButtonTest, AButtonWithoutItsClickableNamesItselfAndThePiece) {
  Engine::Headless::Harness harness;
  GameObject::Create("ConfirmButton")->AddComponent<PopupConfirmButtonScript>();
  harness.RunFrames(1);
  EXPECT_TRUE(Engine::Log::Contains("Popup confirm button <ConfirmButton> has no clickable."));
}

}  // namespace
}  // namespace Tarnvale
