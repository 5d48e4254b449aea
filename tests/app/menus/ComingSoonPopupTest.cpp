// The main menu's coming-soon notice: one at a time, its texts set from the keys at every
// opening, and closed with a click by a tap on its dark background or by either answer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/splash/ComingSoonPopupPanelScript.h"
#include "menus/splash/ComingSoonPopupScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "shell/TextKeys.h"
#include "support/UiTree.h"
#include "ui/FaderScript.h"

namespace MenusTest {
namespace {

using Engine::GameObject;
using Tarnvale::FaderScript;
using Tarnvale::Scenes::PopupBuilder;
using Tarnvale::Splash::ComingSoonPopupPanelScript;
using Tarnvale::Splash::ComingSoonPopupScript;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kScene = "ComingSoonTest";
// Names the box, and the panel's and background's names are derived from it too, so the tests find
// the box under the same constant the builder uses.
constexpr const char* kPopup = "ComingSoonPopup";

// The text is taken out of raycasts so that it does not catch taps. The centres passed in are
// measured within the box: x 500 is the middle of its 1000 units.
Engine::Text* AddText(GameObject* box, const std::string& name, Engine::Vec2 centre) {
  auto* text = TestSupport::MakeBox(name, box, centre, {800, 80}, false)->AddComponent<Engine::Text>();
  text->raycastTarget = false;
  return text;
}

// Builds the panel by hand: a dark background and the box under one panel object, with the
// references the two scripts need filled in before the scene runs.
void BuildScene() {
  Tarnvale::Scenes::SceneBasics::BuildSceneFrame();
  PopupBuilder::BuildPopupServices();
  GameObject* canvas = PopupBuilder::BuildPopupCanvas();
  GameObject* panelObject =
      TestSupport::MakeBox(PopupBuilder::PanelName(kPopup), canvas, {960, 540}, {1920, 1080}, false);
  GameObject* background = PopupBuilder::BuildDarkBackground(panelObject, PopupBuilder::BackgroundName(kPopup));
  auto* panel = panelObject->AddComponent<ComingSoonPopupPanelScript>();
  panel->backgroundImage = background->GetComponent<Engine::Image>();
  panel->backgroundFader = background->GetComponent<FaderScript>();

  GameObject* box = TestSupport::MakeBox(kPopup, panelObject, {960, 540}, {1000, 600});
  // The box starts closed: invisible, not interactive and letting raycasts through. The opening
  // test then has something to see change when blocksRaycasts turns true and alpha reaches 1.
  auto* group = box->AddComponent<Engine::CanvasGroup>();
  group->alpha = 0;
  group->interactable = false;
  group->blocksRaycasts = false;
  box->AddComponent<FaderScript>();
  auto* popup = box->AddComponent<ComingSoonPopupScript>();
  popup->title = AddText(box, "Title", {500, 500});
  popup->subtitleText = AddText(box, "Subtitle", {500, 400});
  popup->message = AddText(box, "Message", {500, 250});
  panel->comingSoonPopup = popup;
}

class ComingSoonPopupTest : public MenuFixture {
 protected:
  void RegisterScenes() override { Engine::Scenes::Register(kScene, BuildScene); }
  // The scene is opened before the subscriptions are made, so the list holds only what the test
  // itself causes.
  void SetUp() override {
    MenuFixture::SetUp();
    Open(kScene);
    subs.Add(ComingSoonPopupPanelScript::ComingSoonPopupOpen, [this] { seen.push_back("open"); });
    subs.Add(ComingSoonPopupPanelScript::ComingSoonPopupClose, [this] { seen.push_back("close"); });
  }

  // Dereferences the instance unchecked, so it may be used only while the scene with the panel is
  // open.
  static ComingSoonPopupPanelScript& Panel() { return *ComingSoonPopupPanelScript::Instance(); }
  static Engine::CanvasGroup& Box() { return Find<Engine::CanvasGroup>(kPopup); }
  static std::vector<std::string> Texts() {
    return {Find<Engine::Text>("Title").text, Find<Engine::Text>("Subtitle").text, Find<Engine::Text>("Message").text};
  }
  // The box covers x 460 to 1460 and y 240 to 840, so a tap at 40, 40 misses it and lands on the
  // background.
  void TapOutsideTheBox() { pointer.TapAt({40, 40}); }

  std::vector<std::string> seen;
  Engine::Subscriptions subs;
};

// The second call, with other keys while the popup is open, must be ignored entirely: no second
// event, and the texts of the first call stay.
TEST_F(ComingSoonPopupTest, OpensOnceWithItsTextsAndATapOnTheBackgroundClosesItWithAClick) {
  using Tarnvale::TextKeys;
  Panel().OpenPopup(TextKeys::POPUP_COMING_SOON_TITLE, TextKeys::TARNVALE, TextKeys::POPUP_COMING_SOON_MESSAGE);
  Panel().OpenPopup(TextKeys::THE_PLATEAU, TextKeys::THE_DESERT, TextKeys::THE_MOUNTAIN);
  EXPECT_THAT(seen, ElementsAre("open"));
  EXPECT_TRUE(Panel().IsOpen());
  EXPECT_THAT(Texts(), ElementsAre("COMING SOON", "Tarnvale", "On its way"));
  EXPECT_TRUE(Box().blocksRaycasts);
  // Raycasts are blocked as soon as the popup opens, but the box fades in, so its alpha is
  // compared only after half a second.
  harness.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(Box().alpha, 1);

  TapOutsideTheBox();
  // The closing event and the closed state come with the tap itself; the fade out follows and is
  // checked after its own wait.
  EXPECT_THAT(seen, ElementsAre("open", "close"));
  EXPECT_FALSE(Panel().IsOpen());
  EXPECT_THAT(Heard("click"), testing::SizeIs(1));
  Panel().ClosePopup();
  EXPECT_THAT(seen, ElementsAre("open", "close")) << "closing a closed popup says nothing";
  harness.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(Box().alpha, 0);

  // Every opening sets the texts again; without a message key the message stays empty.
  Panel().OpenPopup(TextKeys::THE_PLATEAU, TextKeys::THE_DESERT, "");
  EXPECT_THAT(Texts(), ElementsAre("THE PLATEAU", "The desert", ""));
}

// The immediate opening shows the box at full alpha with no frame run in between, and stays
// silent. Closing it still raises the event and plays a click.
TEST_F(ComingSoonPopupTest, OpenedAtOnceItRaisesNoOpeningAndEitherAnswerClosesIt) {
  using Tarnvale::TextKeys;
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    // The first pass leaves a "close" in the list, which would fail the check for silence in the
    // second.
    seen.clear();
    Panel().OpenPopupImmediately(TextKeys::POPUP_COMING_SOON_TITLE, TextKeys::TARNVALE,
                                 TextKeys::POPUP_COMING_SOON_MESSAGE);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_FLOAT_EQ(Box().alpha, 1);
    // Clicks pile up over both passes, so the count is taken just before the answer and one more
    // is expected.
    const std::size_t clicks = Heard("click").size();
    ComingSoonPopupScript& popup = Find<ComingSoonPopupScript>(kPopup);
    if (yes)
      popup.OnYesPress();
    else
      popup.OnNoPress();
    EXPECT_THAT(seen, ElementsAre("close"));
    EXPECT_EQ(Heard("click").size(), clicks + 1);
    // Lets the fade out finish, so that the second pass opens a popup that is fully closed.
    harness.RunSeconds(0.5);
  }
}

}  // namespace
}  // namespace MenusTest
