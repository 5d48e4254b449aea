// The four notice panels as the child meets them: their guards and events, how each one
// is dismissed, which one is drawn on top, and the texts they show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "PopupSceneFixture.h"
#include "engine/figure/Figure.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "shell/TextKeys.h"
#include "support/TempDir.h"

namespace PopupTest {
namespace {

using Engine::SystemLanguage;
using Tarnvale::TextKeys;
using testing::ElementsAre;
using testing::IsEmpty;

// Reads the shipped text of a key straight from the source assets, so that the expected value does
// not pass through the engine's own loading: ReadText("en", "PU01") reads en/text/PU01.txt. A file
// that cannot be opened gives an empty string and no error, which is why the tests that walk
// through many keys first assert that the text is not empty.
std::string ReadText(const std::string& prefix, const std::string& key) {
  // Binary mode keeps the bytes as they are in the file; in text mode some platforms would
  // translate the line ends.
  std::ifstream in(std::filesystem::path(TARNVALE_SOURCE_ASSETS_DIR) / prefix / "text" / (key + ".txt"),
                   std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Loads the scene in its default language before each test. A test that needs another language
// derives from PopupSceneFixture itself and calls LoadScene with it, as NoticeTextsTest does.
class NoticePanelsTest : public PopupSceneFixture {
 protected:
  void SetUp() override {
    PopupSceneFixture::SetUp();
    LoadScene();
  }
};

// Runs the same course on the three panels that keep an open flag: a close before any opening, two
// openings half a fade apart, then two closings in a row. The events of the whole course must be
// one opening and one closing. The transfer notice is left out because it answers every call, see
// TheTransferNoticeHasNoGuard.
TEST_F(NoticePanelsTest, OpeningAnOpenPanelDoesNothingAndClosingAClosedOneRaisesNothing) {
  struct Case {
    const char* name;
    std::function<void()> open, close;
    std::function<bool()> isOpen;
    const char* opened;
    const char* closed;
  };
  const Case cases[] = {
      {"headphones", [this] { popups.headphones->OpenHeadphonesPopup("PU03", "PU04", true); },
       [this] { popups.headphones->CloseHeaphonesPopup(); }, [this] { return popups.headphones->IsOpen(); },
       "headphones open", "headphones close"},
      {"volume", [this] { popups.volume->OpenVolumePopup("PU01", "PU02"); },
       [this] { popups.volume->CloseVolumePopup(); }, [this] { return popups.volume->IsOpen(); }, "volume open",
       "volume close"},
      {"intro", [this] { popups.intro->OpenIntroPopup("G02", "PU05", "PU06"); },
       [this] { popups.intro->CloseIntroPopup(); }, [this] { return popups.intro->IsOpen(); }, "intro open",
       "intro close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list of events grows over the whole test, so it is emptied here for each case to be
    // judged on its own events.
    events.clear();
    c.close();
    Frames(1);
    EXPECT_THAT(events, IsEmpty());
    c.open();
    Frames(kFade / 2);
    c.open();  // the second request must not restart the show half way
    // Two halves make one fade counted from the first opening.
    Frames(kFade / 2);
    EXPECT_TRUE(c.isOpen());
    EXPECT_THAT(events, ElementsAre(c.opened));
    c.close();
    // The second close comes while the first is still fading the panel out. The flag must already
    // be down by then, or the closing would be announced twice.
    c.close();
    Frames(2 * kFade);
    EXPECT_FALSE(c.isOpen());
    EXPECT_THAT(events, ElementsAre(c.opened, c.closed));
  }
}

// A scene that lacks a piece of a panel fails on the first opening with a message that
// names the panel and the piece, and leaves the panel as it was: closed, with no opening
// announced, so a mended scene can still open it.
TEST_F(NoticePanelsTest, AMissingPieceFailsTheOpeningBeforeThePanelChangesState) {
  // What the test needs to know of a panel. Everything that touches the scene is a function,
  // called late: the scene is loaded anew for each pair of panel and piece, so a pointer taken
  // while the table is built would belong to an earlier scene.
  struct Panel {
    const char* name;
    const char* popup;
    std::function<void()> open;
    std::function<bool()> isOpen;  // none for the transfer notice, which keeps no flag
    std::function<Tarnvale::ConfirmationPopupScript*()> box;
    // Clears the panel's reference to its popup and leaves the popup object itself in the scene,
    // unlike the other pieces, which are destroyed as components.
    std::function<void()> dropBox;
  };
  // The intro stands here twice because it has two ways to open, with a fade and at once, and both
  // must make the same checks before they change anything.
  const Panel panels[] = {
      {"headphones", Builder::HEADPHONES_POPUP,
       [this] { popups.headphones->OpenHeadphonesPopup("PU03", "PU04", true); },
       [this] { return popups.headphones->IsOpen(); }, [this] { return popups.headphones->headphonesPopup.Get(); },
       [this] { popups.headphones->headphonesPopup = nullptr; }},
      {"volume", Builder::VOLUME_POPUP, [this] { popups.volume->OpenVolumePopup("PU01", "PU02"); },
       [this] { return popups.volume->IsOpen(); }, [this] { return popups.volume->volumePopup.Get(); },
       [this] { popups.volume->volumePopup = nullptr; }},
      {"intro", Builder::INTRO_POPUP, [this] { popups.intro->OpenIntroPopup("G02", "PU05", "PU06"); },
       [this] { return popups.intro->IsOpen(); }, [this] { return popups.intro->introPopup.Get(); },
       [this] { popups.intro->introPopup = nullptr; }},
      {"intro at once", Builder::INTRO_POPUP,
       [this] { popups.intro->OpenIntroPopupImmediately("G02", "PU05", "PU06"); },
       [this] { return popups.intro->IsOpen(); }, [this] { return popups.intro->introPopup.Get(); },
       [this] { popups.intro->introPopup = nullptr; }},
      {"transfer", Builder::TRANSFER_POPUP, [this] { popups.transfer->OpenSequencePopup("PU09", "PU10", false); },
       nullptr, [this] { return popups.transfer->sequencePopup.Get(); },
       [this] { popups.transfer->sequencePopup = nullptr; }},
  };
  struct Piece {
    const char* name;
    // Takes the piece away; `panel` and `popup` are the names of the panel's objects.
    std::function<void(const Panel&)> drop;
    // A plain function pointer is enough, as the lambdas in the table capture nothing. Each gets
    // both names and uses the one its message needs: a piece of the panel is reported under the
    // panel's name, a piece of the popup under the popup's.
    std::string (*message)(const std::string& panel, const std::string& popup);
  };
  // Five pieces against five ways of opening make 25 pairs, each tried in a scene of its own.
  const Piece pieces[] = {
      {"popup", [](const Panel& p) { p.dropBox(); },
       [](const std::string& panel, const std::string&) {
         return "Popup panel <" + panel + "> has no popup to show.";
       }},
      {"background image",
       [](const Panel& p) { Engine::GameObject::Destroy(Background(p.popup).GetComponent<Engine::Image>()); },
       [](const std::string& panel, const std::string&) {
         return "Popup panel <" + panel + "> has no background image.";
       }},
      {"background fader",
       [](const Panel& p) { Engine::GameObject::Destroy(Background(p.popup).GetComponent<Tarnvale::FaderScript>()); },
       [](const std::string& panel, const std::string&) {
         return "Popup panel <" + panel + "> has no background fader.";
       }},
      {"canvas group of the popup", [](const Panel& p) { Engine::GameObject::Destroy(p.box()->Group()); },
       [](const std::string&, const std::string& popup) { return "Popup <" + popup + "> has no canvas group."; }},
      {"fader of the popup", [](const Panel& p) { Engine::GameObject::Destroy(p.box()->Fader()); },
       [](const std::string&, const std::string& popup) { return "Popup <" + popup + "> has no fader."; }},
  };
  for (const Panel& panel : panels) {
    for (const Piece& piece : pieces) {
      SCOPED_TRACE(std::string(panel.name) + " without its " + piece.name);
      // Dropping a piece cannot be undone, so the next pair starts from a whole scene.
      LoadScene();
      Engine::GameObject& panelObject = Part(Builder::PanelName(panel.popup));
      // Opening one of the two warnings moves its panel to the end of its siblings. The place is
      // noted beforehand to show that the check for missing pieces comes before that move.
      const int place = panelObject.SiblingIndex();
      piece.drop(panel);
      Frames(1);  // destruction is done at the end of the frame
      events.clear();
      // If nothing is thrown, this text stays and the comparison below fails with a readable
      // difference.
      std::string error = "(no error)";
      try {
        panel.open();
      } catch (const std::exception& e) {
        error = e.what();
      }
      EXPECT_EQ(error, piece.message(Builder::PanelName(panel.popup), panel.popup));
      // The transfer notice has no such function, and calling an empty std::function would throw
      // std::bad_function_call.
      if (panel.isOpen) {
        EXPECT_FALSE(panel.isOpen());
      }
      EXPECT_EQ(panelObject.SiblingIndex(), place);
      // Time enough for a show that had started in spite of the error to announce itself late.
      Frames(2 * kFade);
      EXPECT_THAT(events, IsEmpty());
    }
  }
}

// The counterpart for closing: the panel is opened whole and loses its popup while it is shown.
// The close must then fail with the same message as an opening without a popup, and must not
// announce a closing that did not take place.
TEST_F(NoticePanelsTest, AClosingWhosePopupIsGoneNamesThePanelAndThePiece) {
  const struct {
    const char* popup;
    std::function<void()> open, dropBox, close;
  } cases[] = {
      {Builder::HEADPHONES_POPUP, [this] { popups.headphones->OpenHeadphonesPopup("PU03", "PU04", true); },
       [this] { popups.headphones->headphonesPopup = nullptr; }, [this] { popups.headphones->CloseHeaphonesPopup(); }},
      {Builder::VOLUME_POPUP, [this] { popups.volume->OpenVolumePopup("PU01", "PU02"); },
       [this] { popups.volume->volumePopup = nullptr; }, [this] { popups.volume->CloseVolumePopup(); }},
      {Builder::INTRO_POPUP, [this] { popups.intro->OpenIntroPopup("G02", "PU05", "PU06"); },
       [this] { popups.intro->introPopup = nullptr; }, [this] { popups.intro->CloseIntroPopup(); }},
      {Builder::TRANSFER_POPUP, [this] { popups.transfer->OpenSequencePopup("PU09", "PU10", false); },
       [this] { popups.transfer->sequencePopup = nullptr; }, [this] { popups.transfer->CloseSequencePopup(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.popup);
    LoadScene();
    c.open();
    // Lets the show run to its end, so that the close is the one thing under test.
    Frames(2 * kFade);
    c.dropBox();
    // Drops the opening's own event; whatever is in the list afterwards comes from the failed
    // close.
    events.clear();
    std::string error = "(no error)";
    try {
      c.close();
    } catch (const std::exception& e) {
      error = e.what();
    }
    EXPECT_EQ(error, "Popup panel <" + Builder::PanelName(c.popup) + "> has no popup to show.");
    EXPECT_THAT(events, IsEmpty());
  }
}

// Unlike the other three panels, the transfer notice takes every request: two openings and two
// closings give four events. Callers that want a single announcement have to see to it themselves.
TEST_F(NoticePanelsTest, TheTransferNoticeHasNoGuard) {
  popups.transfer->OpenSequencePopup("PU09", "PU10", false);
  Frames(kFade / 2);
  // The second opening falls in the middle of the first one's fade. One full fade after it the box
  // must still end up fully opaque.
  popups.transfer->OpenSequencePopup("PU09", "PU10", false);
  Frames(kFade);
  EXPECT_FLOAT_EQ(BoxAlpha(TransferBox()), 1);
  popups.transfer->CloseSequencePopup();
  popups.transfer->CloseSequencePopup();
  EXPECT_THAT(events, ElementsAre("transfer open", "transfer open", "transfer close", "transfer close"));
}

// Opens each notice, taps beside its box and checks four things together: whether the notice went
// away, whether a click was heard, whether the dark background is still there, and that the
// scene's button got nothing. Headphones and transfer appear twice, as their last argument decides
// whether the background answers a tap.
TEST_F(NoticePanelsTest, HowATapOnTheDarkBackgroundDismisses) {
  struct Case {
    const char* name;
    const char* popup;
    std::function<void()> open;
    // Tells whether the notice is up. The transfer notice keeps no open flag, so its cases ask
    // whether the popup's canvas group still blocks raycasts.
    std::function<bool()> shown;
    // The expected outcome of the tap. Even when it is false, the background must swallow the tap.
    bool dismissed;
  };
  const Case cases[] = {
      {"headphones with trigger", Builder::HEADPHONES_POPUP,
       [this] { popups.headphones->OpenHeadphonesPopup("PU03", "PU04", true); },
       [this] { return popups.headphones->IsOpen(); }, true},
      {"headphones without trigger", Builder::HEADPHONES_POPUP,
       [this] { popups.headphones->OpenHeadphonesPopup("PU03", "PU04", false); },
       [this] { return popups.headphones->IsOpen(); }, false},
      {"volume", Builder::VOLUME_POPUP, [this] { popups.volume->OpenVolumePopup("PU01", "PU02"); },
       [this] { return popups.volume->IsOpen(); }, true},
      {"transfer during a transfer", Builder::TRANSFER_POPUP,
       [this] { popups.transfer->OpenSequencePopup("PU09", "PU10", false); },
       [this] { return TransferBox().Group()->blocksRaycasts; }, false},
      {"transfer with trigger", Builder::TRANSFER_POPUP,
       [this] { popups.transfer->OpenSequencePopup("PU09", "PU10", true); },
       [this] { return TransferBox().Group()->blocksRaycasts; }, true},
      {"intro", Builder::INTRO_POPUP, [this] { popups.intro->OpenIntroPopup("G02", "PU05", "PU06"); },
       [this] { return popups.intro->IsOpen(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    Frames(2 * kFade);
    // Clicks are counted over the whole test, so each case compares the difference: 1 more after a
    // dismissal, 0 more otherwise.
    const std::size_t clicksBefore = Clicks();
    TapOutsideTheBox();
    Frames(2 * kFade);
    // Two booleans are compared, so one line covers both outcomes: a notice no longer shown must
    // be one that was to be dismissed, and one still shown must not.
    EXPECT_EQ(!c.shown(), c.dismissed);
    EXPECT_EQ(Clicks() - clicksBefore, c.dismissed ? 1u : 0u) << "a dismissal clicks, nothing else does";
    EXPECT_EQ(BackgroundShown(c.popup), !c.dismissed);
    EXPECT_EQ(sceneButton->clicks, 0) << "the dark background keeps the tap from the scene";
    // Leave the scene clean for the next case, whichever way this one went.
    popups.headphones->CloseHeaphonesPopup();
    popups.volume->CloseVolumePopup();
    popups.intro->CloseIntroPopup();
    // This runs even for a case that never opened the transfer notice. With no guard it goes
    // through its closing again, while the three closes above do nothing on a closed panel.
    popups.transfer->CloseSequencePopup();
    Frames(2 * kFade);
  }
}

// The box lies in front of the dark background. A tap on its message must not fall through to the
// background, which would take it for a dismissal, nor to the scene behind.
TEST_F(NoticePanelsTest, ATapOnTheBoxItselfDismissesNothing) {
  popups.volume->OpenVolumePopup("PU01", "PU02");
  Frames(2 * kFade);
  pointer.Tap(Builder::PartName(Builder::VOLUME_POPUP, "Message"));
  EXPECT_TRUE(popups.volume->IsOpen());
  EXPECT_EQ(sceneButton->clicks, 0);
}

// A faded-out popup and its background stay in the scene, so being invisible is not enough: they
// must stop taking the pointer as well. One tap goes where the box stood and one where just the
// background was.
TEST_F(NoticePanelsTest, ClosedPopupsLetEveryTapThroughToTheScene) {
  popups.intro->OpenIntroPopup("G02", "PU05", "PU06");
  Frames(2 * kFade);
  pointer.Tap(Builder::PartName(Builder::INTRO_POPUP, "ConfirmButton"));
  Frames(2 * kFade);
  // With the intro still open the taps below would test something else, so the test stops here.
  ASSERT_FALSE(popups.intro->IsOpen());
  pointer.TapAt({960, 540});  // where the box was
  TapOutsideTheBox();
  // Two taps give two clicks; the earlier tap on the confirm button must not have reached the
  // scene, or this would be 3.
  EXPECT_EQ(sceneButton->clicks, 2);
}

// Press and release are sent apart, so that the state in between can be looked at: the press
// starts the button's animation, the release closes the panel with one click sound and puts the
// button's figure back to its loop.
TEST_F(NoticePanelsTest, TheIntroClosesWithAClickOnItsConfirmButton) {
  popups.intro->OpenIntroPopup("G02", "PU05", "PU06");
  Frames(2 * kFade);
  const std::string button = Builder::PartName(Builder::INTRO_POPUP, "ConfirmButton");
  pointer.Press(button);
  auto* figure = Part(button).GetComponent<Engine::Figure>();
  EXPECT_EQ(figure->GetState().GetCurrent(0)->AnimationName(), "tap") << "the press shows at once";
  pointer.Release();
  // Checked right after the release: the flag falls when the closing begins, before the fade has
  // run.
  EXPECT_FALSE(popups.intro->IsOpen());
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_THAT(events, ElementsAre("intro open", "intro close"));
  EXPECT_EQ(figure->GetState().GetCurrent(0)->AnimationName(), "loop");

  // Closed, the button answers no more: it neither animates a press nor closes anything.
  Frames(2 * kFade);
  // Empties the track first. With the loop still on it, a press that started an animation could
  // not be told from one that did nothing by asking whether the track is empty.
  figure->GetState().ClearTracks();
  pointer.Press(button);
  EXPECT_EQ(figure->GetState().GetCurrent(0), nullptr);
  pointer.Release();
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_THAT(events, ElementsAre("intro open", "intro close"));
}

// The order of siblings is the order of drawing, so the last child of the parent is on top. Both
// warnings are opened in either order, and each time the later one must be last; the intro is then
// opened to show that it does not move.
TEST_F(NoticePanelsTest, TheWarningOpenedLastIsDrawnOnTop) {
  Engine::GameObject& headphones = Part(Builder::PanelName(Builder::HEADPHONES_POPUP));
  Engine::GameObject& volume = Part(Builder::PanelName(Builder::VOLUME_POPUP));
  // Volume first: the headphones warning comes over it and both stay open.
  popups.volume->OpenVolumePopup("PU01", "PU02");
  Frames(kFade);
  popups.headphones->OpenHeadphonesPopup("PU03", "PU04", true);
  Frames(kFade);
  EXPECT_TRUE(popups.volume->IsOpen());
  EXPECT_TRUE(popups.headphones->IsOpen());
  EXPECT_GT(headphones.SiblingIndex(), volume.SiblingIndex());
  // Being behind the other warning in the list would not be enough, since a third panel could
  // still cover it. With five children the index must be 4.
  EXPECT_EQ(headphones.SiblingIndex(), headphones.Parent()->ChildCount() - 1);
  // A tap outside dismisses the top one only.
  TapOutsideTheBox();
  EXPECT_FALSE(popups.headphones->IsOpen());
  EXPECT_TRUE(popups.volume->IsOpen());

  // The other way round.
  popups.volume->CloseVolumePopup();
  // Lets both warnings fade out fully before they are opened in the other order.
  Frames(2 * kFade);
  popups.headphones->OpenHeadphonesPopup("PU03", "PU04", true);
  Frames(kFade);
  popups.volume->OpenVolumePopup("PU01", "PU02");
  Frames(kFade);
  EXPECT_GT(volume.SiblingIndex(), headphones.SiblingIndex());
  EXPECT_EQ(volume.SiblingIndex(), volume.Parent()->ChildCount() - 1);

  // The intro and the transfer notice keep their place.
  Engine::GameObject& intro = Part(Builder::PanelName(Builder::INTRO_POPUP));
  // Read after the warnings have moved, because taking a sibling from in front of the intro to the
  // end shifts the intro's own index.
  const int introPlace = intro.SiblingIndex();
  popups.intro->OpenIntroPopup("G02", "PU05", "PU06");
  popups.transfer->OpenSequencePopup("PU09", "PU10", false);
  EXPECT_EQ(intro.SiblingIndex(), introPlace);
  EXPECT_LT(intro.SiblingIndex(), volume.SiblingIndex());
}

// Takes the language as its parameter and derives from the plain fixture, since NoticePanelsTest
// would already have loaded the scene in the default language.
class NoticeTextsTest : public PopupSceneFixture, public testing::WithParamInterface<SystemLanguage> {};

// Opens all four panels with the keys the application uses and compares every label with the file
// of that key in the current language. Titles are expected in upper case, the other texts exactly
// as written.
TEST_P(NoticeTextsTest, TextsComeFromTheCurrentLanguageWithTitlesUpperCase) {
  LoadScene(GetParam());
  // Has to follow LoadScene, which sets the language that the prefix depends on.
  const std::string prefix = Tarnvale::LocalizationManager::LanguagePrefix();
  popups.headphones->OpenHeadphonesPopup(TextKeys::POPUP_HEADPHONES_TITLE, TextKeys::POPUP_HEADPHONES_MESSAGE, true);
  popups.volume->OpenVolumePopup(TextKeys::POPUP_VOL_TITLE, TextKeys::POPUP_VOL_MESSAGE);
  popups.transfer->OpenSequencePopup(TextKeys::POPUP_TRANSFER_TITLE, TextKeys::POPUP_TRANSFER_MESSAGE, false);
  popups.intro->OpenIntroPopup(TextKeys::SEQUENCE_MODE, TextKeys::POPUP_SEQUENCE_SUBTITLE,
                               TextKeys::POPUP_SEQUENCE_MESSAGE);
  struct Expected {
    const char* popup;
    const char* part;
    const char* key;
    bool upper;
  };
  // The keys are written out here instead of using the TextKeys constants, so that a constant that
  // leads to the wrong text is caught. POPUP_VOL_TITLE, for example, must lead to the text of
  // PU01.
  const Expected expected[] = {
      {Builder::HEADPHONES_POPUP, "Title", "PU03", true}, {Builder::HEADPHONES_POPUP, "Message", "PU04", false},
      {Builder::VOLUME_POPUP, "Title", "PU01", true},     {Builder::VOLUME_POPUP, "Message", "PU02", false},
      {Builder::TRANSFER_POPUP, "Title", "PU09", true},   {Builder::TRANSFER_POPUP, "Message", "PU10", false},
      {Builder::INTRO_POPUP, "Title", "G03", true},       {Builder::INTRO_POPUP, "Subtitle", "PU07", false},
      {Builder::INTRO_POPUP, "Message", "PU08", false},
  };
  for (const Expected& e : expected) {
    std::string text = ReadText(prefix, e.key);
    // Without this a missing file would give an empty expectation, and an empty label would match
    // it.
    ASSERT_FALSE(text.empty()) << prefix << "/" << e.key;
    if (e.upper) text = Engine::ToUpper(text);
    EXPECT_EQ(TextOf(e.popup, e.part), text) << e.popup << " " << e.part;
  }
}

// The last argument names each run after its language instead of a bare index, so a failure shows
// which language it belongs to.
INSTANTIATE_TEST_SUITE_P(Languages, NoticeTextsTest,
                         testing::Values(SystemLanguage::English, SystemLanguage::Italian, SystemLanguage::German,
                                         SystemLanguage::Turkish),
                         [](const auto& language) { return std::string(Engine::LanguageName(language.param)); });

// A label is filled only while it is empty, so the first opening decides its text for as long as
// the scene lives. The second opening asks for PU03 and PU04, yet PU01 and PU02 stay on show. A
// panel that must change its text cannot do so by being opened with other keys.
TEST_F(NoticePanelsTest, ASecondOpeningKeepsTheTextsOfTheFirst) {
  popups.volume->OpenVolumePopup("PU01", "PU02");
  popups.volume->CloseVolumePopup();
  Frames(2 * kFade);
  popups.volume->OpenVolumePopup("PU03", "PU04");
  EXPECT_EQ(TextOf(Builder::VOLUME_POPUP, "Title"), Engine::ToUpper(ReadText("en", "PU01")));
  EXPECT_EQ(TextOf(Builder::VOLUME_POPUP, "Message"), ReadText("en", "PU02"));
}

// Uses texts made for the test, so that the change of case is visible whatever the shipped texts
// look like. T1 serves once as a title and once as a subtitle: the same file must appear as "TURN
// IT UP" in one place and "turn it up" in the other.
TEST_F(NoticePanelsTest, TitlesAreShownUpperCaseAndTheOtherTextsAsWritten) {
  TestSupport::TempDir texts;
  texts.Write("en/text/T1.txt", "turn it up");
  texts.Write("en/text/T2.txt", "Your dragon is listening.");
  texts.Write("en/text/T3.txt", "größer!");
  auto roots = Engine::Resources::DefaultRoots();
  // The test's folder goes in front of the default roots, which stay in the list so that the
  // shipped assets are still found.
  roots.insert(roots.begin(), texts.Path());
  Engine::Resources::SetRoots(roots);
  popups.volume->OpenVolumePopup("T1", "T2");
  popups.intro->OpenIntroPopup("T3", "T1", "T2");
  EXPECT_EQ(TextOf(Builder::VOLUME_POPUP, "Title"), "TURN IT UP");
  EXPECT_EQ(TextOf(Builder::VOLUME_POPUP, "Message"), "Your dragon is listening.");
  // Upper-casing goes beyond ASCII: ö becomes Ö, while ß stays a single ß and is not spelled out
  // as SS.
  EXPECT_EQ(TextOf(Builder::INTRO_POPUP, "Title"), "GRÖßER!");
  EXPECT_EQ(TextOf(Builder::INTRO_POPUP, "Subtitle"), "turn it up");
}

// Every text of the notices and of the introduction fits its place in every language at
// the size a young reader needs, 40 units, the titles as shown: upper-cased. The notices
// share one layout, so the volume notice stands for them all, the transfer failure too.
TEST_F(NoticePanelsTest, EveryTextFitsItsPlaceInEveryLanguage) {
  constexpr int kReadersSize = 40;
  struct Place {
    const char* popup;
    const char* part;
    std::vector<std::string> keys;
    bool upper;
  };
  // Lists for each label all the keys it may have to show, so one label is measured with the texts
  // of several notices.
  const Place places[] = {
      {Builder::VOLUME_POPUP, "Title", {"PU01", "PU03", "PU09", "PU45"}, true},
      {Builder::VOLUME_POPUP, "Message", {"PU02", "PU04", "PU10", "PU46"}, false},
      {Builder::INTRO_POPUP, "Title", {"G02", "G03"}, true},
      {Builder::INTRO_POPUP, "Subtitle", {"PU05", "PU07"}, false},
      {Builder::INTRO_POPUP, "Message", {"PU06", "PU08"}, false},
  };
  const char* const languages[] = {"en", "it", "de", "fr", "es", "pt", "nl", "pl", "tk"};
  for (const Place& place : places) {
    // The label is written to directly and no panel is opened, because an opening would leave a
    // label alone once it holds a text.
    auto& text = *Part(Builder::PartName(place.popup, place.part)).GetComponent<Engine::Text>();
    for (const std::string language : languages) {
      for (const std::string& key : place.keys) {
        SCOPED_TRACE(std::string(place.popup) + " " + place.part + " " + language + " " + key);
        text.text = ReadText(language, key);
        ASSERT_FALSE(text.text.empty());
        if (place.upper) text.text = Engine::ToUpper(text.text);
        const auto layout = text.ComputeLayout();
        EXPECT_TRUE(layout.fits);
        // Fitting is not enough by itself: the font size the layout arrived at must also be 40 or
        // more.
        EXPECT_GE(layout.fontSize, kReadersSize);
      }
    }
  }
}

// Follows the notice's figure through one showing. The loop must start with the opening, keep
// running through the whole fade-out, and be cleared on the very frame the figure becomes
// invisible. An earlier reset would show as a jump.
TEST_F(NoticePanelsTest, TheNoticeFigureLoopsWhileShownAndIsResetOnceFadedOut) {
  popups.headphones->OpenHeadphonesPopup("PU03", "PU04", true);
  auto* figure = Part(Builder::PartName(Builder::HEADPHONES_POPUP, "Figure")).GetComponent<Engine::Figure>();
  ASSERT_NE(figure->GetState().GetCurrent(0), nullptr);
  EXPECT_EQ(figure->GetState().GetCurrent(0)->AnimationName(), "loop");
  EXPECT_TRUE(figure->GetState().GetCurrent(0)->loop);
  Frames(kFade);
  EXPECT_FLOAT_EQ(figure->color.a, 1);
  // Lets the loop play on for a while, so that the reset at the end has a moved pose to undo.
  Frames(30);
  popups.headphones->CloseHeaphonesPopup();
  // One frame short of the full fade. Together with the single frame below this pins the reset to
  // the last frame of the fade.
  Frames(kFade - 1);
  EXPECT_NE(figure->GetState().GetCurrent(0), nullptr) << "reset before it faded out";
  Frames(1);
  EXPECT_FLOAT_EQ(figure->color.a, 0);
  EXPECT_EQ(figure->GetState().GetCurrent(0), nullptr);
  // An empty track does not prove that the figure is back in its setup pose, so the pose of each
  // part is compared too, with the part's name in the message.
  for (int part = 0; part < figure->GetSkeleton().PartCount(); ++part)
    EXPECT_EQ(figure->GetSkeleton().LocalPose(part), figure->Data().Parts()[static_cast<std::size_t>(part)].setup)
        << figure->Data().Parts()[static_cast<std::size_t>(part)].name;
}

}  // namespace
}  // namespace PopupTest
