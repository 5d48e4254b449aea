// The category tabs of Free Mode and Sequence Mode: deaf until the staged opening of
// the screen, then a tap on another tab lights it, clicks and tells the activity.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "engine/figure/Slot.h"
#include "modes/free/LineScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SlotScript.h"
#include "modes/sequence/StopSequenceScript.h"

namespace ControlsTest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CategoriesTest : public ControlsFixture {
 protected:
  // Builds the tabs in the named scene and leaves them unopened; a test must raise that scene's
  // opening event before taps count.
  void LoadTabs(const char* name) {
    Load(name, [this] {
      GameObject* box = TestSupport::MakeBox("Tabs", canvas, {960, 980}, {800, 120}, false);
      AddFigure(box, "categories");
      tabs = box->AddComponent<CategoriesScript>();
      tabs->movementsButton = AddButton("MovementsTab", box, {100, 60});
      tabs->enginesButton = AddButton("EnginesTab", box, {300, 60});
      tabs->actionsButton = AddButton("ActionsTab", box, {500, 60});
      tabs->reactionsButton = AddButton("ReactionsTab", box, {700, 60});
    });
  }
  Figure* TabsFigure() const { return tabs->mySkel.Get(); }
  std::string Look() const { return Current(TabsFigure(), 0); }
  // The attachment a slot shows, "-" for none.
  std::string Shown(const std::string& slot) const {
    // The slot must exist in the figure, as the result is used unchecked. A slot can hold an
    // attachment of another name: "icona-motori" shows "icona-mix" in Sequence Mode.
    const Engine::Attachment* a = TabsFigure()->FindSlot(slot)->GetAttachment();
    return a ? a->name : "-";
  }

  CategoriesScript* tabs = nullptr;
};

// Pairs a scene with the event that opens its tabs, as the two activities use different ones.
struct OpeningCase {
  const char* scene;
  Engine::StaticEvent<>* opening;
};
// Found by the test library through its name and argument type; failures then print the scene
// instead of raw bytes.
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.scene; }

class CategoriesOpeningTest : public CategoriesTest, public testing::WithParamInterface<OpeningCase> {};

TEST_P(CategoriesOpeningTest, TabsAreFrozenAndDeafUntilTheStagedOpening) {
  LoadTabs(GetParam().scene);
  EXPECT_EQ(CategoriesScript::Instance(), tabs);
  EXPECT_EQ(Look(), CategoriesScript::APPEAR_ANIM);
  // A time scale of 0 holds the appearance at its start until the opening sets it to 1.
  EXPECT_EQ(TabsFigure()->timeScale, 0);
  EXPECT_EQ(tabs->CurrentCategory(), Category::Movements);
  EXPECT_FALSE(tabs->IsEnabled());
  // A tap before the opening is dropped, not kept for later: no notice is sent and Movements stays
  // current.
  pointer.Tap("EnginesTab");
  EXPECT_THAT(notices.selected, IsEmpty());
  EXPECT_EQ(tabs->CurrentCategory(), Category::Movements);

  GetParam().opening->Raise();
  EXPECT_TRUE(tabs->IsEnabled());
  EXPECT_EQ(TabsFigure()->timeScale, 1);
  EXPECT_EQ(Heard("sceneAppear"), 1u);
  // Half a second is enough for the appearance to end and hand over to the looping look of the
  // first tab.
  harness.RunFrames(30);
  EXPECT_EQ(Look(), CategoriesScript::OPTION1_ANIM) << "after the appearance";
  EXPECT_TRUE(TabsFigure()->GetState().GetCurrent(0)->loop);

  pointer.Tap("EnginesTab");
  EXPECT_THAT(notices.selected, ElementsAre(Category::Engines));
  EXPECT_EQ(tabs->CurrentCategory(), Category::Engines);
  EXPECT_EQ(Look(), CategoriesScript::OPTION2_ANIM);
  // The look set by a tap plays once, unlike the one that follows the appearance.
  EXPECT_FALSE(TabsFigure()->GetState().GetCurrent(0)->loop);
  EXPECT_EQ(Heard("click"), 1u);

  // The tab already lit: no click, no notice.
  const auto entry = TabsFigure()->GetState().GetCurrent(0);
  pointer.Tap("EnginesTab");
  EXPECT_THAT(notices.selected, ElementsAre(Category::Engines));
  EXPECT_EQ(Heard("click"), 1u);
  // The same entry shows that the tap did not restart the animation either.
  EXPECT_EQ(TabsFigure()->GetState().GetCurrent(0), entry);

  pointer.Tap("MovementsTab");
  EXPECT_THAT(notices.selected, ElementsAre(Category::Engines, Category::Movements));
  EXPECT_EQ(Look(), CategoriesScript::OPTION1_ANIM);
}

INSTANTIATE_TEST_SUITE_P(
    Activities, CategoriesOpeningTest,
    testing::Values(OpeningCase{"FreeMode", &Tarnvale::FreeMode::LineScript::LoadingAppear},
                    OpeningCase{"SequenceMode", &Tarnvale::SequenceMode::SlotScript::AppearCategories}),
    [](const testing::TestParamInfo<OpeningCase>& param) { return std::string(param.param.scene); });

// Taps follow the opening at once, without waiting for the appearance to end, so the tabs must
// accept them while it still plays.
TEST_F(CategoriesTest, FreeModeOffersAllFourCategoriesWithTheirOwnIcons) {
  LoadTabs("FreeMode");
  Tarnvale::FreeMode::LineScript::LoadingAppear.Raise();
  const struct {
    const char* tab;
    Category category;
    const char* look;
  } taps[] = {{"ActionsTab", Category::Actions, "active3"},
              {"ReactionsTab", Category::Reactions, "active4"},
              {"EnginesTab", Category::Engines, "active2"},
              {"MovementsTab", Category::Movements, "active1"}};
  // Movements is current at the start and comes last, so all four taps change the category and
  // give four notices. Tapped first, it would have been the lit tab and given none.
  for (const auto& t : taps) {
    SCOPED_TRACE(t.tab);
    pointer.Tap(t.tab);
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(notices.selected.empty());
    EXPECT_EQ(notices.selected.back(), t.category);
    EXPECT_EQ(tabs->CurrentCategory(), t.category);
    EXPECT_EQ(Look(), t.look);
  }
  EXPECT_EQ(notices.selected.size(), 4u);
  // None leaves both the current category and the number of notices as they were.
  tabs->SelectCategory(Category::None);
  EXPECT_EQ(tabs->CurrentCategory(), Category::Movements) << "no tab shows None";
  EXPECT_EQ(notices.selected.size(), 4u);
  EXPECT_EQ(Shown("icona-motori"), "icona-motori");
  EXPECT_EQ(Shown("icona-effetti"), "icona-effetti");
  EXPECT_EQ(Shown("icona-reazioni"), "icona-reazioni");
}

TEST_F(CategoriesTest, SequenceModeOffersMovementsAndTheMixedEnginesOnlyAndNothingWhileTheToyRuns) {
  LoadTabs("SequenceMode");
  EXPECT_EQ(Shown("icona-motori"), "icona-mix");
  EXPECT_EQ(Shown("icona-effetti"), "-");
  EXPECT_EQ(Shown("icona-reazioni"), "-");
  Tarnvale::SequenceMode::SlotScript::AppearCategories.Raise();
  // The tabs are enabled by now, so these two taps fail because Sequence Mode does not offer their
  // categories.
  pointer.Tap("ActionsTab");
  pointer.Tap("ReactionsTab");
  EXPECT_THAT(notices.selected, IsEmpty());
  EXPECT_EQ(Heard("click"), 0u);

  // While the toy runs even an offered tab is deaf; the stop makes it work again.
  Tarnvale::SequenceMode::GameControllerScript::SequenceIsPlaying.Raise();
  EXPECT_FALSE(tabs->IsEnabled());
  pointer.Tap("EnginesTab");
  EXPECT_THAT(notices.selected, IsEmpty());
  Tarnvale::SequenceMode::StopSequenceScript::StopButtonClicked.Raise();
  EXPECT_TRUE(tabs->IsEnabled());
  pointer.Tap("EnginesTab");
  // A single entry proves that the earlier tap on the same tab was dropped and not delivered after
  // the stop.
  EXPECT_THAT(notices.selected, ElementsAre(Category::Engines));
}

}  // namespace
}  // namespace ControlsTest
