// The puzzle level menu as the child sees it: the region of the highest unlocked level
// on screen, its levels animating in one after the other with their padlocks or stars,
// the arrows that page the regions and the header that follows them, and the choice of
// a level, which opens its puzzle scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LevelMenuRig.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"

namespace MenusTest {
namespace {

using Tarnvale::SceneManager;
using Tarnvale::SceneObjectName;
using Tarnvale::StateControllerScript;
using Tarnvale::PuzzleLevelMenu::LevelButtonScript;
using testing::ElementsAre;
using testing::IsEmpty;

// The "appear-number" moment of the fixture's "appear2" is 0.2 s into it. A level's
// figure moves already in the frame in which it starts: the first level's in the menu's
// first frame, and each next one in the frame of the moment that starts it, since the
// buttons' figures move in the order of the levels.
constexpr int kNumberFrames = 12;
// One frame less than the moment itself, because the frame that starts the next level also counts
// as the first frame of its animation.
constexpr int kChainFrames = kNumberFrames - 1;
// The strip's slide takes one second, which is 60 frames.
constexpr int kMoveFrames = 60;

// Builds an entry in the form the notices record, so that one comparison checks the frame, the
// event and its number together.
std::string At(std::int64_t frame, const std::string& what) { return std::to_string(frame) + " " + what; }

class LevelMenuTest : public LevelMenuFixture {
 protected:
  // The levels that have begun to animate in.
  static std::vector<int> Appeared() {
    // Asks all twenty levels and not just the region on screen, so a level elsewhere that starts
    // too early shows up in the list.
    std::vector<int> out;
    for (int level = 1; level <= 20; ++level)
      if (Button(level).IsLevelAppeared()) out.push_back(level);
    return out;
  }
};

TEST_F(LevelMenuTest, AFreshStoreShowsThePlateauWithOnlyTheFirstLevelOpen) {
  // Made before the menu opens, so that the notices of its very first frame are recorded as well.
  LevelMenuNotices notices;
  OpenMenu(1);
  EXPECT_EQ(Strip().CurrentRegion, Region::Plateau);
  EXPECT_FLOAT_EQ(StripX(), 0);
  EXPECT_THAT(Appeared(), ElementsAre(1));
  EXPECT_EQ(Header(), "THE PLATEAU 0/5");
  EXPECT_FALSE(TouchOn());

  harness.RunSeconds(2);
  // The menu opens in frame 1 and that frame already moves the first figure, so its twelfth frame
  // is frame 12. The next levels follow 11 frames apart, in frames 23, 34, 45 and 56.
  const std::int64_t first = 1 + kNumberFrames - 1;
  EXPECT_THAT(
      notices.Of("NumberAppear"),
      ElementsAre(At(first, "NumberAppear 1"), At(first + kChainFrames, "NumberAppear 2"),
                  At(first + 2 * kChainFrames, "NumberAppear 3"), At(first + 3 * kChainFrames, "NumberAppear 4"),
                  At(first + 4 * kChainFrames, "NumberAppear 5")))
      << "the chain stops at the region's end";
  // Touch is off when the menu opens and has come on by now. The opening is announced in frame 31,
  // before the chain ends in frame 56, so the two do not wait for each other.
  EXPECT_THAT(notices.Of("StartOpening"), ElementsAre(At(31, "StartOpening")));
  EXPECT_TRUE(TouchOn());
  EXPECT_THAT(Appeared(), ElementsAre(1, 2, 3, 4, 5));

  // Level 1 is not rated: its number alone, in the larger size and lower down.
  EXPECT_TRUE(Button(1).IsButtonEnabled());
  EXPECT_FLOAT_EQ(NumberAlpha(1), 1);
  EXPECT_EQ(Find<Engine::Text>(NumberName(1)).text, "1");
  EXPECT_EQ(Find<Engine::Text>(NumberName(1)).resizeTextMaxSize, LevelButtonScript::TEXT_SIZE_WITHOUT_STARS);
  EXPECT_FLOAT_EQ(Find<Engine::RectTransform>(NumberName(1)).anchoredPosition.y,
                  LevelButtonScript::Y_POS_WITHOUT_STARS);
  // An empty string means that no star is shown at all. A rated level that has not earned a star
  // shows "empty" instead, so the two must not be confused.
  EXPECT_THAT(Stars(1), ElementsAre("", "", ""));
  EXPECT_EQ(Shown(ButtonFigure(1), LevelButtonScript::LOCK_SLOT), "");
  for (int level = 2; level <= 5; ++level) {
    SCOPED_TRACE(level);
    // The padlock's picture has the same name as its slot, which is why the constant stands on
    // both sides. An open level shows nothing there.
    EXPECT_EQ(Shown(ButtonFigure(level), LevelButtonScript::LOCK_SLOT), LevelButtonScript::LOCK_SLOT);
    EXPECT_FALSE(Button(level).IsButtonEnabled());
    EXPECT_FLOAT_EQ(NumberAlpha(level), 0);
  }

  // With only level 1 open there is no region before the Plateau and none open after it, so both
  // arrows are disabled and invisible.
  for (const char* arrow : {kLeftArrow, kRightArrow}) {
    SCOPED_TRACE(arrow);
    EXPECT_FALSE(Arrow(arrow).IsButtonEnabled());
    EXPECT_FLOAT_EQ(ArrowAlpha(arrow), 0);
  }
  // Collected in the order of kRegionPictures, so the first tint is the Plateau's. The regions not
  // yet reached keep the disabled tint.
  std::vector<Engine::Color> tints;
  for (const std::string& picture : kRegionPictures) tints.push_back(Find<Engine::Image>(picture).color);
  EXPECT_THAT(tints, ElementsAre(Engine::Color::White(), kDisabledRegion, kDisabledRegion, kDisabledRegion));
}

TEST_F(LevelMenuTest, TheMenuOpensOnTheRegionOfTheHighestUnlockedLevelAndTheLeftArrowPagesBack) {
  // The ratings are stored before the menu opens. Level 7 gets none: it is open but not won, and
  // must show three empty stars where level 6 shows two earned ones.
  StateControllerScript::SetLevelStar(4, 3);
  StateControllerScript::SetLevelStar(5, 1);
  StateControllerScript::SetLevelStar(6, 2);
  OpenMenuReady(7);
  EXPECT_EQ(Strip().CurrentRegion, Region::Desert);
  EXPECT_FLOAT_EQ(StripX(), Strip().desertX);
  // Level 7 is the highest open, so six levels are won. Five of them belong to the Plateau, which
  // leaves one for the Desert.
  EXPECT_EQ(Header(), "THE DESERT 1/5");
  EXPECT_TRUE(Arrow(kLeftArrow).IsButtonEnabled());
  EXPECT_FLOAT_EQ(ArrowAlpha(kLeftArrow), 1);
  EXPECT_FALSE(Arrow(kRightArrow).IsButtonEnabled());
  EXPECT_FLOAT_EQ(ArrowAlpha(kRightArrow), 0);
  harness.RunSeconds(1);
  EXPECT_THAT(Appeared(), ElementsAre(6, 7, 8, 9, 10));
  EXPECT_THAT(Stars(6), ElementsAre("earned", "earned", "empty"));
  EXPECT_THAT(Stars(7), ElementsAre("empty", "empty", "empty"));
  EXPECT_EQ(Find<Engine::Text>(NumberName(6)).resizeTextMaxSize, LevelButtonScript::TEXT_SIZE_WITH_STARS);
  EXPECT_FLOAT_EQ(Find<Engine::RectTransform>(NumberName(6)).anchoredPosition.y, LevelButtonScript::Y_POS_WITH_STARS);
  EXPECT_TRUE(Button(7).IsButtonEnabled());
  for (int level = 8; level <= 10; ++level)
    EXPECT_EQ(Shown(ButtonFigure(level), LevelButtonScript::LOCK_SLOT), LevelButtonScript::LOCK_SLOT) << level;
  EXPECT_EQ(Shown(ButtonFigure(7), LevelButtonScript::LOCK_SLOT), "");

  // Made only now, so that the Desert's own appearance is left out and the counts below start from
  // the tap.
  LevelMenuNotices notices;
  pointer.Tap(kLeftArrow);
  // Read straight after the tap, before more frames run, so it is the frame in which the choice
  // was handled. The later frames are measured from it.
  const std::int64_t clicked = Frame();
  EXPECT_THAT(notices.seen, ElementsAre(At(clicked, "Selected 0")));
  EXPECT_THAT(Heard("click"), testing::SizeIs(1));
  // The header and the arrows' readiness change in the frame of the tap, while the strip is still
  // at the start of its slide. The arrows' alpha is checked only once the slide is over.
  EXPECT_EQ(Header(), "THE PLATEAU 5/5");
  EXPECT_FALSE(Arrow(kLeftArrow).IsButtonEnabled());
  EXPECT_TRUE(Arrow(kRightArrow).IsButtonEnabled());
  // Halfway, the strip must lie strictly between its two resting places, which shows that it
  // slides and does not jump. Paging back raises its x.
  harness.RunFrames(kMoveFrames / 2);
  EXPECT_GT(StripX(), Strip().desertX);
  EXPECT_LT(StripX(), Strip().plateauX);
  EXPECT_THAT(Appeared(), ElementsAre(6, 7, 8, 9, 10)) << "the Plateau waits for the strip";

  // These 29 frames make 59 since the tap, one short of the slide's end, so the levels must not
  // have been told to appear yet. The single frame after them completes the 60.
  harness.RunFrames(kMoveFrames / 2 - 1);
  EXPECT_THAT(notices.Of("AppearLevels"), IsEmpty());
  harness.RunFrames(1);
  EXPECT_THAT(notices.Of("AppearLevels"), ElementsAre(At(clicked + kMoveFrames, "AppearLevels 0")));
  EXPECT_FLOAT_EQ(StripX(), Strip().plateauX);
  EXPECT_FLOAT_EQ(ArrowAlpha(kLeftArrow), 0);
  EXPECT_FLOAT_EQ(ArrowAlpha(kRightArrow), 1);
  // Long enough for the whole chain, whose fifth number comes 56 frames in at the latest, against
  // the 90 frames run here.
  harness.RunSeconds(1.5);
  // The Desert's levels stay in the list although their region has left the screen: having
  // appeared is not undone by paging away.
  EXPECT_THAT(Appeared(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_THAT(notices.Of("NumberAppear"), testing::SizeIs(5));
  EXPECT_THAT(Stars(3), ElementsAre("", "", "")) << "the first three levels are not rated";
  EXPECT_THAT(Stars(4), ElementsAre("earned", "earned", "earned"));
  EXPECT_THAT(Stars(5), ElementsAre("earned", "empty", "empty"));

  // Back to the Desert, whose levels have appeared already: they stay as they are.
  pointer.Tap(kRightArrow);
  harness.RunSeconds(2);
  EXPECT_EQ(Header(), "THE DESERT 1/5");
  // Still the five of the Plateau, so coming back to the Desert started no second chain.
  EXPECT_THAT(notices.Of("NumberAppear"), testing::SizeIs(5));
  EXPECT_FALSE(Arrow(kRightArrow).IsButtonEnabled());
}

TEST_F(LevelMenuTest, WithEveryLevelWonTheMountainShowsAndEachRegionCountsFiveOfFive) {
  // Entry level - 1 belongs to the level. The first three are zero because those levels are not
  // rated, and the rest mix one, two and three stars.
  const int stars[] = {0, 0, 0, 3, 2, 1, 3, 3, 2, 1, 1, 2, 3, 3, 2, 3, 1, 2, 3, 2};
  for (int level = 1; level <= 20; ++level) StateControllerScript::SetLevelStar(level, stars[level - 1]);
  // There is no level 21; the value says that level 20 has been won, and the menu must still open
  // on the last region.
  OpenMenuReady(21);
  EXPECT_EQ(Strip().CurrentRegion, Region::Mountain);
  EXPECT_FLOAT_EQ(StripX(), Strip().mountainX);
  harness.RunSeconds(1);
  for (int level = 16; level <= 20; ++level) {
    SCOPED_TRACE(level);
    EXPECT_TRUE(Button(level).IsButtonEnabled());
    std::vector<std::string> expected;
    // Stars fill from the first slot on: level 17 has one, so it must read earned, empty, empty.
    for (int b = 1; b <= 3; ++b) expected.push_back(b <= stars[level - 1] ? "earned" : "empty");
    EXPECT_EQ(Stars(level), expected);
  }
  EXPECT_FALSE(Arrow(kRightArrow).IsButtonEnabled());

  std::vector<std::string> headers{Header()};
  for (int page = 0; page < 3; ++page) {
    pointer.Tap(kLeftArrow);
    // Read before any more frames run, since the header changes with the tap. The 1.2 seconds
    // after it are 72 frames, more than the slide's 60, so the next tap finds the strip at rest.
    headers.push_back(Header());
    harness.RunSeconds(1.2);
  }
  EXPECT_THAT(headers, ElementsAre("THE MOUNTAIN 5/5", "THE HEATHLAND 5/5", "THE DESERT 5/5", "THE PLATEAU 5/5"));
  EXPECT_FALSE(Arrow(kLeftArrow).IsButtonEnabled());
  EXPECT_TRUE(Arrow(kRightArrow).IsButtonEnabled());
}

// Levels 10 and 11 sit on either side of the change from the small scene to the large one; 1 and
// 20 are the ends of the range.
TEST_F(LevelMenuTest, ChoosingALevelStoresItAndOpensTheSmallOrTheLargePuzzleScene) {
  const struct {
    int level;
    const char* scene;
  } cases[] = {
      {1, SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME},
      {10, SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME},
      {11, SceneObjectName::PUZZLE_MODE_SCENE_NAME},
      {20, SceneObjectName::PUZZLE_MODE_SCENE_NAME},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // The case before has left the menu for a puzzle scene and stored its level, so each case
    // needs a fresh app.
    StartOver();
    OpenMenuReady(c.level);
    // A button takes taps only once its level has got far enough in the chain. Levels 10 and 20
    // come last in theirs, so the test waits for the button itself and not for a fixed number of
    // frames.
    ASSERT_TRUE(harness.RunUntil([&] { return Button(c.level).IsButtonEnabled(); }, 120));
    LevelMenuNotices notices;
    // Declared before the subscription, so that the list outlives the callback that writes to it.
    std::vector<std::int64_t> exits;
    auto s = SceneManager::SceneExit.Subscribe([&] { exits.push_back(Frame()); });

    // Press and release are apart so that the tap animation can be seen while the finger is down.
    // The button's object is named by its level number.
    pointer.Press(std::to_string(c.level));
    EXPECT_EQ(Current(ButtonFigure(c.level), LevelButtonScript::TAP_TRACK), LevelButtonScript::TAP_ANIM);
    pointer.Release();
    const std::int64_t clicked = Frame();
    EXPECT_THAT(notices.Of("LevelSelected"), ElementsAre(At(clicked, "LevelSelected " + std::to_string(c.level))));
    EXPECT_EQ(StateControllerScript::GetCurrentLevel(), c.level);
    // From the choice on, touch is off and no button is enabled, so a second level cannot be
    // chosen in the short wait before the scene is left.
    EXPECT_FALSE(TouchOn());
    EXPECT_EQ(Current(ButtonFigure(c.level), LevelButtonScript::TAP_TRACK), "") << "the press ends with the finger";
    std::vector<int> enabled;
    for (int level = 1; level <= 20; ++level)
      if (Button(level).IsButtonEnabled()) enabled.push_back(level);
    EXPECT_THAT(enabled, IsEmpty());

    ASSERT_TRUE(harness.RunUntil([&] { return Engine::Scenes::ActiveScene().Name() == c.scene; }, 120));
    EXPECT_THAT(exits, ElementsAre(clicked + 6)) << "0.1 s after the choice";
  }
}

TEST_F(LevelMenuTest, ALockedLevelAndAHiddenArrowTakeNoTaps) {
  // Level 11 opens the Heathland and nothing beyond it, which gives one locked level on screen,
  // 12, and a right arrow with no open region to lead to.
  OpenMenuReady(11);
  // Waits until the padlock is really shown, so that the press meets a locked level and not one
  // that has yet to appear.
  ASSERT_TRUE(harness.RunUntil([] { return !Shown(ButtonFigure(12), LevelButtonScript::LOCK_SLOT).empty(); }, 120));
  LevelMenuNotices notices;
  pointer.Press("12");
  EXPECT_EQ(Current(ButtonFigure(12), LevelButtonScript::TAP_TRACK), "");
  pointer.Release();
  pointer.Press(kRightArrow);
  EXPECT_EQ(Current(Find<Engine::Figure>(kRightArrow), 0), "loop");
  pointer.Release();
  EXPECT_THAT(notices.Of("LevelSelected"), IsEmpty());
  // The leading space belongs to an entry such as "25 Selected 0" and sets it apart from
  // "LevelSelected", which ends in the same word.
  EXPECT_THAT(notices.Of(" Selected"), IsEmpty());
  EXPECT_THAT(Heard("click"), IsEmpty());
  EXPECT_TRUE(TouchOn());

  // The same press on the arrow that is visible does answer, which shows that the silence above
  // comes from the buttons' state and not from presses that miss.
  pointer.Press(kLeftArrow);
  EXPECT_EQ(Current(Find<Engine::Figure>(kLeftArrow), 0), "tap");
  EXPECT_TRUE(Arrow(kLeftArrow).IsPointerDown());
  pointer.Release();
  EXPECT_EQ(Current(Find<Engine::Figure>(kLeftArrow), 0), "loop");
}

// A second page during the slide turns it towards the new region; the levels of the
// region passed over stay hidden.
TEST_F(LevelMenuTest, ASecondPageDuringTheSlideRestartsItAndPutsTheAppearanceOff) {
  // Level 16 opens the Mountain, so two pages back lead over the Heathland, region 2, to the
  // Desert, region 1.
  OpenMenuReady(16);
  harness.RunSeconds(1);
  LevelMenuNotices notices;
  pointer.Tap(kLeftArrow);
  const std::int64_t firstClick = Frame();
  harness.RunFrames(kMoveFrames / 2);
  pointer.Tap(kLeftArrow);
  const std::int64_t secondClick = Frame();
  // By now 89 frames have passed since the first tap, well beyond the 60 of its own slide. That no
  // levels have appeared shows that the second tap replaced the first slide with its appearance,
  // and did not queue behind it.
  harness.RunFrames(kMoveFrames - 1);
  EXPECT_LT(StripX(), Strip().desertX - 1) << "a full second from the second page";
  EXPECT_THAT(notices.Of("AppearLevels"), IsEmpty());
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(StripX(), Strip().desertX);
  harness.RunSeconds(1.5);
  EXPECT_THAT(notices.Of("Selected"), ElementsAre(At(firstClick, "Selected 2"), At(secondClick, "Selected 1")));
  EXPECT_THAT(notices.Of("AppearLevels"), ElementsAre(At(secondClick + kMoveFrames, "AppearLevels 1")));
  // Levels 11 to 15 are missing because the Heathland was only passed over, while the Mountain's
  // had appeared before the first tap.
  EXPECT_THAT(Appeared(), ElementsAre(6, 7, 8, 9, 10, 16, 17, 18, 19, 20));
  EXPECT_EQ(Header(), "THE DESERT 5/5");
}

}  // namespace
}  // namespace MenusTest
