// The figures of Free Mode, of Sequence Mode, of the screen around the puzzle ground, of
// the controls shared by the activities and of the two menus hold what their code asks of
// them: the animations with the lengths the code counts on, the events at their moments,
// the action pictures and the slots it swaps. Beyond the names: a loading ring emptied
// from any point shows the fill it had reached there, the parts of the dragon are lit each
// by its own track, the sockets light one by one from left to right and hold a block each,
// the puzzle board has a well under every cell of the program, its stars light one after
// another, the menu dragon roars with its mouth open, a level button's stars sit under its
// number, each menu card presses alone, animations queued behind each other meet in one
// pose, nothing flashes faster than three times a second, and no animation takes over a
// slot that the code fills or a pose that a held animation leaves behind.
// The scene SequenceMode is built where its art puts things.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/figure/AnimationState.h"
#include "engine/figure/FigureData.h"
#include "engine/figure/Skeleton.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "menus/levelmenu/ArrowScript.h"
#include "menus/levelmenu/LevelButtonScript.h"
#include "menus/levelmenu/RegionScript.h"
#include "menus/splash/ActivityMenuScript.h"
#include "menus/splash/ComingSoonPopupScript.h"
#include "menus/splash/DragonScript.h"
#include "scenes/ActivityBars.h"
#include "scenes/SequenceModeScene.h"
#include "signalling/DragonAction.h"

namespace {

using Engine::FigureData;
using Tarnvale::DragonAction;
using Tarnvale::PuzzleLevelMenu::LevelButtonScript;
using Tarnvale::Splash::DragonScript;

constexpr float kAnyLength = 0;  // an animation whose length the code does not count on

struct Expected {
  const char* figure;
  std::vector<std::pair<std::string, float>> animations;
  std::vector<std::tuple<std::string, std::string, float>> events;  // animation, event, about when
};

const std::vector<Expected>& Figures() {
  static const std::vector<Expected> figures = {
      {"figures/free/action-block", {{"appear-free", 0.5f}, {"loop-free", 2.0f}, {"press-free", kAnyLength}}, {}},
      {"figures/free/loading-ring", {{"start", 1.5f}, {"stop", 1.5f}, {"sending_add", kAnyLength}}, {}},
      {"figures/free/loading",
       {{"appear", 0.8f}, {"loop", kAnyLength}, {"start", 1.5f}, {"stop", 1.5f}, {"sending_add", kAnyLength}},
       {}},
      {"figures/free/loading-action", {{"off", 0.2f}, {"on", 0.3f}}, {}},
      {"figures/free/line", {{"appear", 1.0f}, {"loop", kAnyLength}}, {}},
      {"figures/free/meter",
       {{"appear", 1.0f}, {"loop", kAnyLength}, {"press_add", kAnyLength}},
       {{"appear", "appear-selezione", 0.6f}}},
      {"figures/free/selection", {{"appear", 0.8f}, {"loop", kAnyLength}}, {}},
      {"figures/free/dragon-base",
       {{"appear", 0.8f}, {"loop", kAnyLength}, {"sending", kAnyLength}},
       {{"appear", "drago-appear", 0.4f}}},
      {"figures/free/dragon",
       {{"setup", kAnyLength}, {"body", kAnyLength}, {"wings", kAnyLength}, {"tail", kAnyLength}, {"head", 1.0f}},
       {}},
      {"figures/bars/bottom-bar",
       {{"loop-play-off", kAnyLength},
        {"loop-play", kAnyLength},
        {"play-game", 0.4f},
        {"play-sequence", 0.4f},
        {"loop-stop-off", kAnyLength},
        {"loop-stop", kAnyLength},
        {"loop-play-sequence", kAnyLength},
        {"stop-free", 0.3f},
        {"stop-game", 0.5f},
        {"stop-sequence", 0.5f},
        {"level-menu", kAnyLength}},
       {{"stop-game", "ruota-disappear", 0.2f}, {"stop-sequence", "ruota-disappear", 0.2f}}},
      {"figures/bars/categories",
       {{"appear", 0.6f},
        {"active1", kAnyLength},
        {"active2", kAnyLength},
        {"active3", kAnyLength},
        {"active4", kAnyLength}},
       {}},
      {"figures/bars/wheel", {{"loop", kAnyLength}, {"appear_add", 0.35f}, {"disappear_add", 0.45f}}, {}},
      {"figures/bars/top-bar",
       {{"loop", kAnyLength}, {"loop-off", kAnyLength}, {"tap-home_add", 0.3f}, {"tap-audio_add", 0.3f}},
       {}},
      {"figures/bars/tutorial-button", {{"loop", kAnyLength}}, {}},
      {"figures/bars/background-drawing",
       {{"appear-free", 1.2f},
        {"loop-free", kAnyLength},
        {"appear-sequence", 1.2f},
        {"loop-sequence", kAnyLength},
        {"play-sequence", kAnyLength}},
       {{"appear-free", "appear-free", 0.6f}}},
      {"figures/bars/red-light",
       {{"loop1", kAnyLength}, {"loop2", kAnyLength}, {"light1_add", 0.6f}, {"light2_add", 0.6f}},
       {}},
      // A palette block pops in quickly once the sockets have brought the palette in.
      {"figures/sequence/action-block",
       {{"appear-sequence", 0.45f}, {"loop-sequence", kAnyLength}, {"off-sequence", kAnyLength}},
       {}},
      // The child may start when the board's loop begins, so its opening is what the
      // opening of the screen lasts; the palette opens at the sockets' event.
      {"figures/sequence/container",
       {{"appear", 1.0f},
        {"loop", kAnyLength},
        {"play", kAnyLength},
        {"play-intro", kAnyLength},
        {"play-outro", kAnyLength}},
       {}},
      {"figures/sequence/slots",
       {{"appear", 1.0f},
        {"loop", kAnyLength},
        {"play", kAnyLength},
        {"slot1_add", kAnyLength},
        {"slot2_add", kAnyLength},
        {"slot3_add", kAnyLength},
        {"slot4_add", kAnyLength},
        {"slot5_add", kAnyLength},
        {"slot6_add", kAnyLength}},
       {{"appear", "appear-categorie", 0.6f}}},
      {"figures/sequence/stop-button", {{"off", kAnyLength}, {"loop", kAnyLength}, {"tap", kAnyLength}}, {}},
      {"figures/sequence/intro", {{"loop", kAnyLength}}, {}},
      {"figures/puzzle/action-block",
       {{"appear-sequence", kAnyLength}, {"loop-sequence", kAnyLength}, {"off-sequence", kAnyLength}},
       {}},
      {"figures/puzzle/container", {{"appear1", kAnyLength}, {"loop", kAnyLength}, {"play", kAnyLength}}, {}},
      {"figures/puzzle/popup-star",
       {{"appear", kAnyLength}, {"loop", kAnyLength}},
       {{"appear", "sfx-stella1", 0.05f}, {"appear", "sfx-stella2", 0.45f}}},
      {"figures/puzzle/end-level-button", {{"loop", kAnyLength}, {"tap", kAnyLength}}, {}},
      {"figures/puzzle/repeat-button", {{"loop", kAnyLength}, {"tap", kAnyLength}}, {}},
      {"figures/puzzle/tutorial-guide", {{"loop", kAnyLength}}, {}},
      {"figures/puzzle/tutorial-picture", {{"loop", kAnyLength}, {"loop-fire", kAnyLength}}, {}},
      {"figures/puzzle/end-level-won", {{"loop", kAnyLength}}, {}},
      {"figures/puzzle/end-level-lost", {{"loop", kAnyLength}}, {}},
      {"figures/menus/splash-dragon",
       {{DragonScript::WAITING_ANIM, kAnyLength},
        {DragonScript::LIGHT_ANIM, kAnyLength},
        {DragonScript::ROAR_ANIM, kAnyLength},
        {DragonScript::TAP_ANIM, kAnyLength}},
       {{DragonScript::ROAR_ANIM, DragonScript::ROAR_EVENT, 0.45f}}},
      {"figures/menus/activity-menu",
       {{"tap1", kAnyLength}, {"tap2", kAnyLength}, {"tap3", kAnyLength}, {"appear", kAnyLength}, {"loop", kAnyLength}},
       {}},
      {"figures/menus/level-button",
       {{LevelButtonScript::APPEAR_ANIM, kAnyLength},
        {LevelButtonScript::LOOP_ANIM, kAnyLength},
        {LevelButtonScript::TAP_ANIM, kAnyLength}},
       {{LevelButtonScript::APPEAR_ANIM, LevelButtonScript::NUMBER_APPEAR_EVENT, 0.3f}}},
      {"figures/menus/arrow",
       {{Tarnvale::PuzzleLevelMenu::ArrowScript::LOOP_ANIM, kAnyLength},
        {Tarnvale::PuzzleLevelMenu::ArrowScript::TAP_ANIM, kAnyLength}},
       {}},
      {"figures/menus/coming-soon", {{Tarnvale::Splash::ComingSoonPopupScript::LOOP_ANIMATION, kAnyLength}}, {}},
  };
  return figures;
}

class ActivityFiguresTest : public ::testing::Test {
 protected:
  static std::shared_ptr<const FigureData> Load(const std::string& path) {
    auto data = Engine::Resources::Load<FigureData>(path);
    EXPECT_TRUE(data) << path;
    return data;
  }
  static const Engine::SlotData* SlotOf(const FigureData& data, const std::string& name) {
    const int s = data.FindSlot(name);
    return s < 0 ? nullptr : &data.Slots()[static_cast<std::size_t>(s)];
  }
  static void ExpectAttachments(const FigureData& data, const std::string& slot, const std::vector<std::string>& names,
                                const std::string& shownAtFirst) {
    const Engine::SlotData* s = SlotOf(data, slot);
    ASSERT_NE(s, nullptr) << data.Source() << ": slot " << slot;
    for (const auto& name : names)
      EXPECT_GE(s->FindAttachment(name), 0) << data.Source() << ": " << slot << "/" << name;
    const std::string first =
        s->defaultAttachment < 0 ? "" : s->attachments[static_cast<std::size_t>(s->defaultAttachment)].name;
    EXPECT_EQ(first, shownAtFirst) << data.Source() << ": " << slot;
  }
  static std::vector<std::string> PictureNames(const std::string& prefix = "") {
    std::vector<std::string> names;
    for (int a = static_cast<int>(DragonAction::ActionType::Up);
         a <= static_cast<int>(DragonAction::ActionType::Reject); ++a)
      names.push_back(prefix +
                      DragonAction::GetAttachmentFromActionType(static_cast<DragonAction::ActionType>(a)).value());
    return names;
  }
  // The skeleton of `figure` after each (track, animation, looping) has played for
  // `seconds`.
  static Engine::Skeleton PosedAt(const std::shared_ptr<const FigureData>& data,
                                  const std::vector<std::tuple<int, std::string, bool>>& tracks, double seconds) {
    Engine::Skeleton skeleton(data);
    Engine::AnimationState state(data);
    for (const auto& [track, animation, loop] : tracks) state.SetAnimation(track, animation, loop);
    state.Update(seconds);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransforms();
    return skeleton;
  }
  // Every pose channel that the animation writes (see Animation.h for the layout).
  static std::set<int> Channels(const Engine::Animation& animation) {
    std::set<int> out;
    for (const auto& line : animation.timelines) {
      if (line.kind == Engine::TimelineKind::Attachment) continue;
      for (int c = line.channel; c < line.channel + line.Width(); ++c) out.insert(c);
    }
    return out;
  }
  static std::set<std::string> ColouredSlots(const FigureData& data, const std::string& animation) {
    std::set<std::string> out;
    for (const auto& line : data.GetAnimation(animation).timelines)
      if (line.kind == Engine::TimelineKind::Color || line.kind == Engine::TimelineKind::Alpha)
        out.insert(data.Slots()[static_cast<std::size_t>(line.target)].name);
    return out;
  }

  Engine::Headless::Harness harness;
};

TEST_F(ActivityFiguresTest, AnimationsHaveTheLengthsAndEventsTheCodeCountsOn) {
  for (const Expected& expected : Figures()) {
    const auto data = Load(expected.figure);
    if (!data) continue;
    for (const auto& [name, length] : expected.animations) {
      const Engine::Animation* animation = data->FindAnimation(name);
      ASSERT_NE(animation, nullptr) << expected.figure << ": " << name;
      if (length == kAnyLength)
        EXPECT_GT(animation->duration, 0) << expected.figure << ": " << name;
      else
        EXPECT_NEAR(animation->duration, length, 1e-5) << expected.figure << ": " << name;
    }
    for (const auto& [animation, event, when] : expected.events) {
      const auto& events = data->GetAnimation(animation).events;
      const std::string wanted = event;  // a structured binding cannot be captured before C++20's fix in clang 16
      auto it = std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.name == wanted; });
      ASSERT_NE(it, events.end()) << expected.figure << ": " << animation << " has no event " << event;
      EXPECT_NEAR(it->time, when, 0.1) << expected.figure << ": " << event;
    }
    EXPECT_EQ(data->DefaultMix(), 0) << expected.figure << ": queued animations would start early";
  }
}

// The figures and the places the scene SequenceMode is built with are those of its art:
// every figure it names is there, the program's slots are the sockets' places, its drop
// area is the sockets' tray, the stop button sits on the board's dock, and a block fits
// its hit area.
TEST_F(ActivityFiguresTest, TheSequenceSceneMatchesItsArt) {
  using Tarnvale::Scenes::ActivityBars;
  using Tarnvale::Scenes::SequenceModeScene;
  for (const char* figure :
       {SequenceModeScene::INTRO_FIGURE, SequenceModeScene::BLOCK_FIGURE, SequenceModeScene::CONTAINER_FIGURE,
        SequenceModeScene::SLOTS_FIGURE, SequenceModeScene::STOP_BUTTON_FIGURE, ActivityBars::TOP_BAR_FIGURE,
        ActivityBars::TUTORIAL_BUTTON_FIGURE, ActivityBars::BOTTOM_BAR_FIGURE, ActivityBars::CATEGORIES_FIGURE,
        ActivityBars::WHEEL_FIGURE, ActivityBars::RED_LIGHT_FIGURE, ActivityBars::BACKGROUND_DRAWING_FIGURE})
    EXPECT_TRUE(Engine::Resources::Load<FigureData>(figure)) << figure;

  const auto sockets = Load(SequenceModeScene::SLOTS_FIGURE);
  const auto board = Load(SequenceModeScene::CONTAINER_FIGURE);
  const auto block = Load(SequenceModeScene::BLOCK_FIGURE);
  ASSERT_TRUE(sockets && board && block);
  for (int n = 1; n <= 6; ++n) {
    const int part = sockets->FindPart("socket" + std::to_string(n));
    ASSERT_GE(part, 0) << n;
    const auto& pose = sockets->Parts()[static_cast<std::size_t>(part)].setup;
    EXPECT_FLOAT_EQ(pose.x,
                    SequenceModeScene::FIRST_SLOT.x + SequenceModeScene::SLOT_PITCH * static_cast<float>(n - 1));
    EXPECT_FLOAT_EQ(pose.y, SequenceModeScene::FIRST_SLOT.y);
  }
  const auto shape = [&](const FigureData& data, const std::string& slot) -> const Engine::Attachment& {
    const Engine::SlotData* s = SlotOf(data, slot);
    EXPECT_NE(s, nullptr) << slot;
    return s->attachments.at(static_cast<std::size_t>(s->defaultAttachment));
  };
  const Engine::Attachment& tray = shape(*board, "tray");
  EXPECT_FLOAT_EQ(tray.width, SequenceModeScene::DROP_AREA_SIZE.x);
  EXPECT_FLOAT_EQ(tray.height, SequenceModeScene::DROP_AREA_SIZE.y);
  EXPECT_FLOAT_EQ(tray.y, SequenceModeScene::DROP_AREA_CENTRE_Y);
  const Engine::Attachment& dock = shape(*board, "dock");
  EXPECT_FLOAT_EQ(dock.x, SequenceModeScene::STOP_BUTTON.x);
  EXPECT_FLOAT_EQ(dock.y, SequenceModeScene::STOP_BUTTON.y);
  // The block's sides and top stay within what the finger takes hold of.
  for (const char* part : {"side", "top", "face"}) {
    const Engine::Attachment& a = shape(*block, part);
    EXPECT_LE(a.width, SequenceModeScene::BLOCK_HIT_SIZE.x) << part;
    EXPECT_LE(a.y + a.height / 2, SequenceModeScene::BLOCK_HIT_CENTRE_Y + SequenceModeScene::BLOCK_HIT_SIZE.y / 2)
        << part;
    EXPECT_GE(a.y - a.height / 2, SequenceModeScene::BLOCK_HIT_CENTRE_Y - SequenceModeScene::BLOCK_HIT_SIZE.y / 2)
        << part;
  }
}

TEST_F(ActivityFiguresTest, EveryActionHasItsPictureOnTheBlockAndInTheIndicator) {
  const auto block = Load("figures/free/action-block");
  const auto indicator = Load("figures/free/loading-action");
  ASSERT_TRUE(block && indicator);
  ExpectAttachments(*block, "azione", PictureNames(), "forward");
  ExpectAttachments(*indicator, "carica-azioni", PictureNames("carica-"), "");
  const auto sequenceBlock = Load("figures/sequence/action-block");
  ASSERT_TRUE(sequenceBlock);
  ExpectAttachments(*sequenceBlock, "azione", PictureNames(), "forward");
}

TEST_F(ActivityFiguresTest, EveryPuzzleBlockTypeHasItsPicture) {
  const auto block = Load("figures/puzzle/action-block");
  ASSERT_TRUE(block);
  ExpectAttachments(*block, "azione", {"forward", "backward", "turn-left", "turn-right", "air-attack"}, "forward");
}

TEST_F(ActivityFiguresTest, SlotsTheCodeSwaps) {
  const auto dragon = Load("figures/free/dragon");
  const auto selection = Load("figures/free/selection");
  const auto tabs = Load("figures/bars/categories");
  ASSERT_TRUE(dragon && selection && tabs);
  ExpectAttachments(*dragon, "occhio", {"occhio-verde", "occhio-rosso"}, "occhio-verde");
  for (const char* n : {"1", "2", "3"})
    ExpectAttachments(*dragon, std::string("luce-bocca") + n,
                      {std::string("luce-bocca-verde") + n, std::string("luce-bocca-rossa") + n},
                      std::string("luce-bocca-verde") + n);
  // The schematic's highlights are hidden until an action lights them.
  for (const char* part : {"drago-zampe", "drago-ali", "drago-corpo", "drago-testa", "drago-coda", "sensore"})
    ExpectAttachments(*selection, part, {part}, "");
  ExpectAttachments(*tabs, "icona-motori", {"icona-motori", "icona-mix"}, "icona-motori");
  ExpectAttachments(*tabs, "icona-effetti", {"icona-effetti"}, "icona-effetti");
  ExpectAttachments(*tabs, "icona-reazioni", {"icona-reazioni"}, "icona-reazioni");
  const auto endButton = Load("figures/puzzle/end-level-button");
  ASSERT_TRUE(endButton);
  ExpectAttachments(*endButton, "tasto", {"successivo", "ripeti", "conferma"}, "successivo");
  ExpectAttachments(*endButton, "bagliore", {"successivo-bagliore", "ripeti-bagliore", "conferma-bagliore"},
                    "successivo-bagliore");
  // A level button shows no padlock and no star until its number appears.
  const auto levelButton = Load("figures/menus/level-button");
  ASSERT_TRUE(levelButton);
  ExpectAttachments(*levelButton, LevelButtonScript::LOCK_SLOT, {LevelButtonScript::LOCK_SLOT}, "");
  for (const char* n : {"1", "2", "3"}) {
    ExpectAttachments(*levelButton, std::string(LevelButtonScript::STAR_SLOT) + n, {LevelButtonScript::STAR_SLOT}, "");
    ExpectAttachments(*levelButton, std::string(LevelButtonScript::ACTIVE_STAR_SLOT) + n,
                      {LevelButtonScript::ACTIVE_STAR_SLOT}, "");
  }
}

TEST_F(ActivityFiguresTest, TabsThreeAndFourAreWhollyTheirIconSlots) {
  // Sequence Mode empties the two slots, and nothing of those tabs may stay behind.
  const auto tabs = Load("figures/bars/categories");
  ASSERT_TRUE(tabs);
  for (const char* part : {"tab3", "tab4"}) {
    const int p = tabs->FindPart(part);
    ASSERT_GE(p, 0) << part;
    for (const auto& slot : tabs->Slots()) {
      if (slot.part != p || slot.name == "icona-effetti" || slot.name == "icona-reazioni") continue;
      // Only the selection frame, which shows while that tab is the selected one.
      EXPECT_EQ(slot.color.a, 0) << part << ": slot " << slot.name << " shows at rest";
      for (const char* animation : {"appear", "active1", "active2"})
        EXPECT_FALSE(ColouredSlots(*tabs, animation).count(slot.name)) << animation << " shows " << slot.name;
    }
  }
}

struct Ring {
  const char* name;
  const char* figure;
  int segments;
};

class LoadingRingTest : public ActivityFiguresTest, public ::testing::WithParamInterface<Ring> {
 protected:
  // The alpha of every slot after `animation` has played for `seconds`.
  std::vector<float> AlphasAt(const std::shared_ptr<const FigureData>& data, const char* animation, double seconds) {
    Engine::Skeleton skeleton(data);
    Engine::AnimationState state(data);
    state.SetAnimation(0, animation, false);
    state.Update(seconds);
    state.Apply(skeleton);
    std::vector<float> alphas;
    for (int i = 0; i < skeleton.SlotCount(); ++i) alphas.push_back(skeleton.GetSlot(i).color.a);
    return alphas;
  }
  int Lit(const std::vector<float>& alphas, const FigureData& data) {
    int lit = 0;
    for (std::size_t i = 0; i < alphas.size(); ++i)
      if (data.Slots()[i].name.rfind("segment", 0) == 0 && alphas[i] > 0.5f) ++lit;
    return lit;
  }
};

TEST_P(LoadingRingTest, StoppingAtTheRestOfTheTimeEmptiesFromWhereTheFillWas) {
  const auto data = Load(GetParam().figure);
  ASSERT_TRUE(data);
  for (double t : {0.0, 0.1, 0.4, 0.75, 1.1, 1.2, 1.45, 1.5}) {
    const auto filling = AlphasAt(data, "start", t), emptying = AlphasAt(data, "stop", 1.5 - t);
    ASSERT_EQ(filling.size(), emptying.size());
    for (std::size_t i = 0; i < filling.size(); ++i)
      EXPECT_NEAR(filling[i], emptying[i], 1e-3) << "at " << t << ", slot " << data->Slots()[i].name;
  }
}

TEST_P(LoadingRingTest, FillsSegmentBySegmentOverOneAndAHalfSeconds) {
  const auto data = Load(GetParam().figure);
  ASSERT_TRUE(data);
  const int segments = GetParam().segments;
  EXPECT_EQ(Lit(AlphasAt(data, "start", 0), *data), 0);
  int before = 0;
  for (int step = 1; step <= 15; ++step) {
    const int lit = Lit(AlphasAt(data, "start", step * 0.1), *data);
    EXPECT_GE(lit, before) << "at " << step * 0.1;
    EXPECT_NEAR(lit, segments * step / 15.0, 1.0) << "at " << step * 0.1;
    before = lit;
  }
  EXPECT_EQ(before, segments);
}

INSTANTIATE_TEST_SUITE_P(Rings, LoadingRingTest,
                         ::testing::Values(Ring{"ButtonRing", "figures/free/loading-ring", 20},
                                           Ring{"CentralDial", "figures/free/loading", 24}),
                         [](const ::testing::TestParamInfo<Ring>& ring) { return std::string(ring.param.name); });

TEST_F(ActivityFiguresTest, FrozenAtTheStartOfTheirAppearanceFiguresShowNothing) {
  // These wait, frozen on the first moment of their appearance, for the screen's
  // staged opening; until then nothing of them may be seen.
  const std::vector<std::pair<const char*, const char*>> openings = {
      {"figures/free/action-block", "appear-free"},
      {"figures/free/loading", "appear"},
      {"figures/free/line", "appear"},
      {"figures/free/meter", "appear"},
      {"figures/free/selection", "appear"},
      {"figures/free/dragon-base", "appear"},
      {"figures/bars/categories", "appear"},
      {"figures/bars/wheel", "appear_add"},
      {"figures/bars/background-drawing", "appear-free"},
      {"figures/bars/background-drawing", "appear-sequence"},
      {"figures/sequence/action-block", "appear-sequence"},
      {"figures/sequence/container", "appear"},
      {"figures/sequence/slots", "appear"},
      {"figures/puzzle/action-block", "appear-sequence"},
      {"figures/puzzle/container", "appear1"},
      {"figures/menus/level-button", "appear2"},
  };
  for (const auto& [figure, animation] : openings) {
    const auto data = Load(figure);
    if (!data) continue;
    Engine::Skeleton skeleton(data);
    Engine::AnimationState state(data);
    state.SetAnimation(0, animation, false);
    state.Update(0);
    state.Apply(skeleton);
    for (const auto& placed : skeleton.Placements()) {
      const float area = std::abs(placed.transform.a * placed.transform.d - placed.transform.b * placed.transform.c);
      EXPECT_LT(area, 1e-6f) << figure << ": " << animation << " shows " << data->Slots()[placed.slot].name;
    }
  }
}

TEST_F(ActivityFiguresTest, EachDragonTrackLightsOnlyItsOwnPart) {
  const auto dragon = Load("figures/free/dragon");
  ASSERT_TRUE(dragon);
  const auto body = ColouredSlots(*dragon, "body");
  const auto wings = ColouredSlots(*dragon, "wings");
  const auto tail = ColouredSlots(*dragon, "tail");
  const auto atRest = ColouredSlots(*dragon, "setup");
  ASSERT_FALSE(body.empty() || wings.empty() || tail.empty());
  for (const auto* part : {&body, &wings, &tail})
    for (const auto& slot : *part) {
      EXPECT_EQ(int(body.count(slot)) + int(wings.count(slot)) + int(tail.count(slot)), 1) << slot;
      EXPECT_TRUE(atRest.count(slot)) << slot << " is lit by its track but not switched off at rest";
      EXPECT_EQ(slot.rfind("occhio", 0), std::string::npos) << "the eye shows its own colour";
      EXPECT_EQ(slot.rfind("luce-bocca", 0), std::string::npos) << "the mouth lights show their own colour";
    }
}

TEST_F(ActivityFiguresTest, NoAnimationSwapsWhatTheCodeShows) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> codeSlots = {
      {"figures/free/action-block", {"azione"}},
      {"figures/free/loading-action", {"carica-azioni"}},
      {"figures/free/dragon", {"occhio", "luce-bocca1", "luce-bocca2", "luce-bocca3"}},
      {"figures/free/selection", {"drago-zampe", "drago-ali", "drago-corpo", "drago-testa", "drago-coda", "sensore"}},
      {"figures/bars/categories", {"icona-motori", "icona-effetti", "icona-reazioni"}},
      {"figures/sequence/action-block", {"azione"}},
      {"figures/puzzle/action-block", {"azione"}},
      {"figures/puzzle/end-level-button", {"tasto", "bagliore"}},
      {"figures/menus/level-button",
       {"lucchetto", "stella1", "stella2", "stella3", "stella-attiva1", "stella-attiva2", "stella-attiva3"}},
  };
  for (const auto& [figure, slots] : codeSlots) {
    const auto data = Load(figure);
    if (!data) continue;
    for (const auto& animation : data->Animations())
      for (const auto& line : animation.timelines)
        if (line.kind == Engine::TimelineKind::Attachment) {
          const std::string& slot = data->Slots()[static_cast<std::size_t>(line.target)].name;
          EXPECT_EQ(std::count(slots.begin(), slots.end(), slot), 0)
              << figure << ": " << animation.name << " swaps " << slot;
        }
  }
}

TEST_F(ActivityFiguresTest, AnimationsOnUpperTracksLeaveTheOnesBelowAlone) {
  // The glow of a sent action plays over the ring's fill, which must go on showing
  // under it; the flashes and taps play once and are never cleared, so their last
  // pose stays. Either way they may touch nothing that the animations below them move.
  // The menu dragon's lights shine on over its roar, and the menu's pictures play over
  // its presses and its opening.
  const std::vector<std::tuple<const char*, std::vector<std::string>, std::vector<std::string>>> layers = {
      {"figures/free/loading-ring", {"sending_add"}, {"start", "stop"}},
      {"figures/free/loading", {"sending_add"}, {"start", "stop", "loop"}},
      {"figures/bars/red-light", {"light1_add", "light2_add"}, {"loop1", "loop2"}},
      {"figures/bars/wheel", {"appear_add", "disappear_add"}, {"loop"}},
      {"figures/bars/top-bar", {"tap-home_add", "tap-audio_add"}, {"loop", "loop-off"}},
      {"figures/sequence/slots",
       {"slot1_add", "slot2_add", "slot3_add", "slot4_add", "slot5_add", "slot6_add"},
       {"appear", "loop", "play"}},
      {"figures/menus/splash-dragon", {"light_add"}, {"waiting", "roar", "tap"}},
      {"figures/menus/level-button", {"tap_add"}, {"appear2", "loop1"}},
      {"figures/menus/activity-menu", {"loop"}, {"tap1", "tap2", "tap3", "appear"}},
  };
  for (const auto& [figure, above, below] : layers) {
    const auto data = Load(figure);
    if (!data) continue;
    for (const auto& a : above)
      for (const auto& b : below) {
        std::set<int> shared;
        const auto top = Channels(data->GetAnimation(a)), bottom = Channels(data->GetAnimation(b));
        std::set_intersection(top.begin(), top.end(), bottom.begin(), bottom.end(),
                              std::inserter(shared, shared.begin()));
        EXPECT_TRUE(shared.empty()) << figure << ": " << a << " and " << b << " share " << shared.size() << " channels";
      }
    // The two taps are on tracks of their own too.
    if (std::string(figure) == "figures/bars/top-bar") {
      const auto home = Channels(data->GetAnimation("tap-home_add")),
                 audio = Channels(data->GetAnimation("tap-audio_add"));
      EXPECT_TRUE(std::none_of(home.begin(), home.end(), [&](int c) { return audio.count(c) > 0; }));
    }
  }
}

TEST_F(ActivityFiguresTest, QueuedAnimationsStartWhereTheOnesBeforeThemEnd) {
  // Each pair is set and queued behind each other on one track with no mix, so the
  // second must take over the pose the first ends in, or the figure jumps.
  const std::vector<std::tuple<const char*, const char*, const char*>> pairs = {
      {"figures/sequence/action-block", "appear-sequence", "loop-sequence"},
      {"figures/sequence/container", "appear", "loop"},
      {"figures/sequence/container", "play-intro", "play"},
      {"figures/sequence/container", "play-outro", "loop"},
      {"figures/sequence/slots", "appear", "loop"},
      {"figures/sequence/stop-button", "tap", "loop"},
      {"figures/puzzle/action-block", "appear-sequence", "loop-sequence"},
      {"figures/puzzle/container", "appear1", "loop"},
      {"figures/puzzle/popup-star", "appear", "loop"},
      {"figures/puzzle/end-level-button", "tap", "loop"},
      {"figures/puzzle/repeat-button", "tap", "loop"},
      {"figures/menus/splash-dragon", "roar", "waiting"},
      {"figures/menus/splash-dragon", "tap", "waiting"},
      {"figures/menus/level-button", "appear2", "loop1"},
  };
  for (const auto& [figure, first, then] : pairs) {
    const auto data = Load(figure);
    if (!data) continue;
    const auto ended = PosedAt(data, {{0, first, false}}, data->GetAnimation(first).duration);
    const auto started = PosedAt(data, {{0, then, true}}, 0);
    for (int p = 0; p < ended.PartCount(); ++p) {
      const auto &a = ended.LocalPose(p), &b = started.LocalPose(p);
      const std::string what = std::string(figure) + ": " + first + " to " + then + ", part " + data->Parts()[p].name;
      EXPECT_NEAR(a.x, b.x, 0.5f) << what;
      EXPECT_NEAR(a.y, b.y, 0.5f) << what;
      EXPECT_NEAR(a.rotation, b.rotation, 0.5f) << what;
      EXPECT_NEAR(a.scaleX, b.scaleX, 0.01f) << what;
      EXPECT_NEAR(a.scaleY, b.scaleY, 0.01f) << what;
    }
    for (int s = 0; s < ended.SlotCount(); ++s) {
      const auto &a = ended.GetSlot(s).color, &b = started.GetSlot(s).color;
      const std::string what = std::string(figure) + ": " + first + " to " + then + ", slot " + data->Slots()[s].name;
      EXPECT_NEAR(a.r, b.r, 0.02f) << what;
      EXPECT_NEAR(a.g, b.g, 0.02f) << what;
      EXPECT_NEAR(a.b, b.b, 0.02f) << what;
      EXPECT_NEAR(a.a, b.a, 0.02f) << what;
    }
  }
}

TEST_F(ActivityFiguresTest, EachAddAnimationLightsItsOwnSocketFromLeftToRight) {
  // "slot" + n + "_add" shows where the next block lands: the n-th socket of the row,
  // with the sockets evenly spaced, and a block at rest narrower than their spacing so
  // that neighbouring blocks of the program never overlap.
  const auto slots = Load("figures/sequence/slots");
  const auto block = Load("figures/sequence/action-block");
  ASSERT_TRUE(slots && block);
  std::vector<float> centres;
  for (int n = 1; n <= 6; ++n) {
    const std::string add = "slot" + std::to_string(n) + "_add";
    const auto lit = ColouredSlots(*slots, add);
    const auto quiet = PosedAt(slots, {{0, "loop", true}}, 0.3);
    const auto lighting = PosedAt(slots, {{0, "loop", true}, {1, add, true}}, 0.3);
    float left = 1e9f, right = -1e9f;
    int shown = 0;
    for (const auto& placed : lighting.Placements()) {
      if (!lit.count(slots->Slots()[static_cast<std::size_t>(placed.slot)].name) || placed.color.a < 0.5f) continue;
      ++shown;
      left = std::min(left, placed.transform.x);
      right = std::max(right, placed.transform.x);
    }
    ASSERT_GT(shown, 0) << add << " shows nothing";
    EXPECT_LT(right - left, 1.0f) << add << " lights more than one socket";
    centres.push_back((left + right) / 2);
    for (const auto& placed : quiet.Placements())
      EXPECT_FALSE(lit.count(slots->Slots()[static_cast<std::size_t>(placed.slot)].name))
          << add << ": " << slots->Slots()[static_cast<std::size_t>(placed.slot)].name << " shows without it";
  }
  const float pitch = centres[1] - centres[0];
  for (std::size_t i = 1; i < centres.size(); ++i) EXPECT_NEAR(centres[i] - centres[i - 1], pitch, 1.0f) << i;
  const auto atRest = PosedAt(block, {{0, "loop-sequence", true}}, 0);
  EXPECT_GT(pitch, 0);
  EXPECT_LT(atRest.Bounds().width, pitch);
}

TEST_F(ActivityFiguresTest, TheStopButtonTurnsRedOnceItCanStop) {
  const auto button = Load("figures/sequence/stop-button");
  ASSERT_TRUE(button);
  const int red = button->FindSlot("button");
  ASSERT_GE(red, 0);
  const Engine::Color fill = button->Slots()[static_cast<std::size_t>(red)].attachments.at(0).fill;
  EXPECT_GT(fill.r, 2 * fill.g);
  EXPECT_GT(fill.r, 2 * fill.b);
  EXPECT_LT(PosedAt(button, {{0, "off", true}}, 0.5).GetSlot(red).color.a, 0.01f);
  for (double t : {0.0, 0.15, 0.3}) EXPECT_GT(PosedAt(button, {{0, "tap", false}}, t).GetSlot(red).color.a, 0.99f) << t;
  for (double t : {0.0, 0.8}) EXPECT_GT(PosedAt(button, {{0, "loop", true}}, t).GetSlot(red).color.a, 0.99f) << t;
}

TEST_F(ActivityFiguresTest, APaletteBlockAsleepFadesItsPicture) {
  // In Puzzle Mode the same two looks tell the running block of a program from the rest.
  for (const char* figure : {"figures/sequence/action-block", "figures/puzzle/action-block"}) {
    const auto block = Load(figure);
    ASSERT_TRUE(block);
    const int picture = block->FindSlot("azione");
    ASSERT_GE(picture, 0) << figure;
    EXPECT_LT(PosedAt(block, {{0, "off-sequence", true}}, 0.5).GetSlot(picture).color.a, 0.75f) << figure;
    EXPECT_GT(PosedAt(block, {{0, "loop-sequence", true}}, 0.5).GetSlot(picture).color.a, 0.99f) << figure;
  }
}

// The program's grid as its fields place the blocks by default: cell i at
// (-202 + 135 (i mod 4), 197.5 - 131 (i div 4)), blocks at 0.7 there and 0.9 on the palette.
constexpr float kCellX0 = -202, kCellY0 = 197.5f, kCellDx = 135, kCellDy = 131;
constexpr float kScaleInProgram = 0.7f, kScaleOnPalette = 0.9f;

TEST_F(ActivityFiguresTest, ThePuzzleBoardHasAWellUnderEveryCellAndABlockFitsACell) {
  const auto board = Load("figures/puzzle/container");
  const auto block = Load("figures/puzzle/action-block");
  ASSERT_TRUE(board && block);
  const auto pose = PosedAt(board, {{0, "loop", true}}, 0);
  for (int i = 0; i < 16; ++i) {
    const std::string well = "well" + std::to_string(i + 1);
    const int s = board->FindSlot(well);
    ASSERT_GE(s, 0) << well;
    bool found = false;
    for (const auto& placed : pose.Placements())
      if (placed.slot == s) {
        found = true;
        EXPECT_NEAR(placed.transform.x, kCellX0 + kCellDx * static_cast<float>(i % 4), 1.0f) << well;
        EXPECT_NEAR(placed.transform.y, kCellY0 - kCellDy * static_cast<float>(i / 4), 1.0f) << well;
      }
    EXPECT_TRUE(found) << well << " shows nothing";
  }
  // Neighbouring blocks of the program never overlap, and a block on the palette is a
  // target a child's finger finds.
  const Engine::Rect atRest = PosedAt(block, {{0, "loop-sequence", true}}, 0).Bounds();
  EXPECT_LT(atRest.width * kScaleInProgram, kCellDx);
  EXPECT_LT(atRest.height * kScaleInProgram, kCellDy);
  EXPECT_GE(std::min(atRest.width, atRest.height) * kScaleOnPalette, 120);
}

TEST_F(ActivityFiguresTest, ThePuzzleBoardHasOpenedWhenItsBlocksAppear) {
  // The container shows the blocks 1.1 s into its opening and hands the level to the
  // child at 1.65 s; by then nothing of the board may still be moving.
  const auto board = Load("figures/puzzle/container");
  ASSERT_TRUE(board);
  EXPECT_LE(board->GetAnimation("appear1").duration, 1.1f + 1e-5f);
}

TEST_F(ActivityFiguresTest, PopupStarsArePaleUntilTheyLightAndLightNoFasterThanThreeASecond) {
  const auto star = Load("figures/puzzle/popup-star");
  ASSERT_TRUE(star);
  const auto& appear = star->GetAnimation("appear");
  float appearSound = -1, litSound = -1;
  for (const auto& e : appear.events) {
    if (e.name == "sfx-stella1") appearSound = e.time;
    if (e.name == "sfx-stella2") litSound = e.time;
  }
  ASSERT_GE(appearSound, 0);
  EXPECT_GT(litSound, appearSound);
  // The next star starts lighting at this one's "sfx-stella2".
  EXPECT_GE(litSound, 1.0f / 3);
  const int lit = star->FindSlot("star-lit"), pale = star->FindSlot("star-pale");
  ASSERT_GE(lit, 0);
  ASSERT_GE(pale, 0);
  // A star that is not earned stays frozen at the start of "appear".
  const auto frozen = PosedAt(star, {{0, "appear", false}}, 0);
  EXPECT_LT(frozen.GetSlot(lit).color.a, 0.01f);
  EXPECT_GT(frozen.GetSlot(pale).color.a, 0.99f);
  EXPECT_GT(PosedAt(star, {{0, "appear", false}}, litSound).GetSlot(lit).color.a, 0.9f) << "lit when its sound plays";
  EXPECT_GT(PosedAt(star, {{0, "loop", true}}, 1.2).GetSlot(lit).color.a, 0.99f);
  // Earned stars are bright, missing ones pale.
  const auto fillOf = [&](int slot) { return star->Slots()[static_cast<std::size_t>(slot)].attachments.at(0).fill; };
  const auto saturation = [](Engine::Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
  EXPECT_GT(saturation(fillOf(lit)), 0.6f);
  EXPECT_LT(saturation(fillOf(pale)), 0.2f);
}

TEST_F(ActivityFiguresTest, AForestThatBurnsFullyShowsBiggerFlamesThanAHalfBurningOne) {
  const auto forest = Load("figures/puzzle/ground-forest");
  ASSERT_TRUE(forest);
  const int flame = forest->FindSlot("flame1");
  ASSERT_GE(flame, 0);
  const auto areaOf = [&](const char* stage) {
    const auto pose = PosedAt(forest, {{1, stage, true}, {3, "flame1", true}}, 0.35);
    for (const auto& placed : pose.Placements())
      if (placed.slot == flame)
        return std::abs(placed.transform.a * placed.transform.d - placed.transform.b * placed.transform.c);
    return 0.0f;
  };
  for (int d = 1; d <= 6; ++d) {
    const std::string half = "fire" + std::to_string(d) + "-half";
    EXPECT_GT(areaOf("fire-full"), 1.5f * areaOf(half.c_str())) << half;
    EXPECT_GT(areaOf(half.c_str()), 0) << half;
  }
}

TEST_F(ActivityFiguresTest, ThePicturesThePuzzleScenesSetExist) {
  for (const char* sprite :
       {"puzzle/star-active", "puzzle/star-inactive", "puzzle/goal-box", "puzzle/hud-plate", "puzzle/button-repeat"})
    EXPECT_NE(Engine::Resources::Load<Engine::Sprite>(sprite), nullptr) << sprite;
}

// The roar sounds from the "sfx-roar" moment on, and the child must see it come out of a
// wide open mouth; before it, after it and while the dragon waits or answers a tap, the
// mouth is shut.
TEST_F(ActivityFiguresTest, TheMenuDragonRoarsWithItsMouthOpen) {
  const auto dragon = Load("figures/menus/splash-dragon");
  ASSERT_TRUE(dragon);
  const int mouth = dragon->FindSlot("bocca-aperta");
  const int jaw = dragon->FindPart("jaw");
  ASSERT_GE(mouth, 0);
  ASSERT_GE(jaw, 0);
  const auto& roar = dragon->GetAnimation(DragonScript::ROAR_ANIM);
  float sound = -1;
  for (const auto& e : roar.events)
    if (e.name == DragonScript::ROAR_EVENT) sound = e.time;
  ASSERT_GE(sound, 0);
  const float restingJaw = PosedAt(dragon, {{0, DragonScript::WAITING_ANIM, true}}, 0).WorldTransform(jaw).y;
  for (double t = 0; t < dragon->GetAnimation(DragonScript::WAITING_ANIM).duration; t += 0.2)
    EXPECT_LT(PosedAt(dragon, {{0, DragonScript::WAITING_ANIM, true}}, t).GetSlot(mouth).color.a, 0.01f) << t;
  for (double t = 0; t < dragon->GetAnimation(DragonScript::TAP_ANIM).duration; t += 0.1)
    EXPECT_LT(PosedAt(dragon, {{0, DragonScript::TAP_ANIM, false}}, t).GetSlot(mouth).color.a, 0.01f) << t;
  EXPECT_LT(PosedAt(dragon, {{0, DragonScript::ROAR_ANIM, false}}, sound - 0.05).GetSlot(mouth).color.a, 0.01f);
  for (double t = sound + 0.05; t < sound + 1.35; t += 0.1) {
    const auto pose = PosedAt(dragon, {{0, DragonScript::ROAR_ANIM, false}, {1, DragonScript::LIGHT_ANIM, true}}, t);
    EXPECT_GT(pose.GetSlot(mouth).color.a, 0.9f) << t;
    EXPECT_LT(pose.WorldTransform(jaw).y, restingJaw - 40) << "the jaw is down at " << t;
  }
  EXPECT_LT(PosedAt(dragon, {{0, DragonScript::ROAR_ANIM, false}}, roar.duration).GetSlot(mouth).color.a, 0.01f);
}

// A rated level's number stands higher on the face, as tall as its largest font size,
// and its three stars under it: left to right, inside the face, the earned ones bright
// and the missing ones pale. A locked level's padlock lies over the whole button, and
// the button stays a big target on the wide screens that shrink the region pictures.
TEST_F(ActivityFiguresTest, ALevelButtonsStarsSitUnderItsNumberAndItsPadlockOverAll) {
  const auto data = Load("figures/menus/level-button");
  ASSERT_TRUE(data);
  auto pose = PosedAt(data, {{0, LevelButtonScript::LOOP_ANIM, true}}, 0);
  const std::string earned = LevelButtonScript::ACTIVE_STAR_SLOT, missing = LevelButtonScript::STAR_SLOT;
  pose.SetAttachment(earned + "1", earned);
  pose.SetAttachment(missing + "2", missing);
  pose.SetAttachment(missing + "3", missing);
  const Engine::SlotData* face = SlotOf(*data, "face");
  const Engine::SlotData* disc = SlotOf(*data, "disc");
  ASSERT_TRUE(face && disc);
  const float faceRadius = face->attachments.at(0).width / 2;
  const float numberBottom =
      LevelButtonScript::Y_POS_WITH_STARS - static_cast<float>(LevelButtonScript::TEXT_SIZE_WITH_STARS) / 2;
  const auto saturation = [](Engine::Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
  std::vector<std::pair<float, float>> spans;  // left and right of each star, in draw order of the slots
  for (const auto& placed : pose.Placements()) {
    const std::string& slot = data->Slots()[static_cast<std::size_t>(placed.slot)].name;
    if (slot.rfind(missing, 0) != 0) continue;
    float left = 1e9f, right = -1e9f;
    for (const Engine::Vec2& p : placed.attachment->points) {
      const Engine::Vec2 q = placed.transform.Apply(p);
      EXPECT_LT(q.y, numberBottom) << slot << " reaches into the number";
      EXPECT_LT(std::hypot(q.x, q.y), faceRadius) << slot << " sticks out of the face";
      left = std::min(left, q.x);
      right = std::max(right, q.x);
    }
    spans.emplace_back(left, right);
    if (slot.rfind(earned, 0) == 0)
      EXPECT_GT(saturation(placed.attachment->fill), 0.6f) << slot;
    else
      EXPECT_LT(saturation(placed.attachment->fill), 0.2f) << slot;
  }
  ASSERT_EQ(spans.size(), 3u);
  std::sort(spans.begin(), spans.end());
  for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_LT(spans[i - 1].second, spans[i].first) << "stars overlap";
  EXPECT_GE(disc->attachments.at(0).width * Tarnvale::PuzzleLevelMenu::RegionScript::ABOVE_16_9_SCALE, 120);

  pose.SetAttachment(LevelButtonScript::LOCK_SLOT, LevelButtonScript::LOCK_SLOT);
  const auto placements = pose.Placements();
  ASSERT_FALSE(placements.empty());
  const auto& top = placements.back();
  EXPECT_EQ(data->Slots()[static_cast<std::size_t>(top.slot)].name, LevelButtonScript::LOCK_SLOT);
  EXPECT_GE(top.attachment->width, disc->attachments.at(0).width);
  EXPECT_NEAR(top.transform.x, 0, 1);
  EXPECT_NEAR(top.transform.y, 0, 1);
}

// The menu's three buttons are one figure: each press sinks and lights its own card
// alone, and the cards stand side by side, big targets that do not overlap.
TEST_F(ActivityFiguresTest, EachMenuCardPressesAlone) {
  const auto menu = Load("figures/menus/activity-menu");
  ASSERT_TRUE(menu);
  const auto atRest = PosedAt(menu, {{1, "loop", true}}, 0);
  float lastRight = -1e9f;
  for (int n = 1; n <= 3; ++n) {
    const std::string card = "card" + std::to_string(n);
    const Engine::SlotData* slot = SlotOf(*menu, card);
    ASSERT_NE(slot, nullptr) << card;
    const auto& shape = slot->attachments.at(0);
    EXPECT_GE(std::min(shape.width, shape.height), 120) << card;
    const float x = atRest.WorldTransform(slot->part).x;
    EXPECT_GT(x - shape.width / 2, lastRight) << card << " overlaps the card on its left";
    lastRight = x + shape.width / 2;

    const std::string tap = Tarnvale::Splash::ActivityMenuScript::TAP_ANIM + std::to_string(n);
    const auto pressed = PosedAt(menu, {{0, tap, false}, {1, "loop", true}}, menu->GetAnimation(tap).duration);
    for (int m = 1; m <= 3; ++m) {
      const int button = menu->FindPart("button" + std::to_string(m));
      ASSERT_GE(button, 0);
      const float scale = pressed.WorldTransform(button).a;
      const float lit = pressed.FindSlot("card-lit" + std::to_string(m))->color.a;
      if (m == n) {
        EXPECT_LT(scale, 0.97f) << tap;
        EXPECT_GT(lit, 0.9f) << tap;
      } else {
        EXPECT_NEAR(scale, 1, 1e-4) << tap << " moves button " << m;
        EXPECT_LT(lit, 0.01f) << tap << " lights button " << m;
      }
    }
  }
}

// Lights may pulse, blink and glow, but none faster than three times a second: for
// every slot of every animation, a rise and fall of its brightness by a clear step is
// one flash, and a short animation counts as a second long.
TEST_F(ActivityFiguresTest, NothingFlashesFasterThanThreeTimesASecond) {
  constexpr float kStep = 0.25f;
  for (const Expected& expected : Figures()) {
    const auto data = Load(expected.figure);
    if (!data) continue;
    for (const auto& animation : data->Animations())
      for (const auto& line : animation.timelines) {
        if (line.kind != Engine::TimelineKind::Color && line.kind != Engine::TimelineKind::Alpha) continue;
        float values[4] = {1, 1, 1, 1};
        float low = 2, high = -1;
        bool rising = false;
        int flashes = 0;
        for (float t = 0; t <= animation.duration + 1e-4f; t += 1.0f / 240) {
          line.Sample(t, values);
          const float v = line.kind == Engine::TimelineKind::Alpha
                              ? values[0]
                              : (0.3f * values[0] + 0.59f * values[1] + 0.11f * values[2]) * values[3];
          low = std::min(low, v);
          high = std::max(high, v);
          if (!rising && v > low + kStep) rising = true, high = v;
          if (rising && v < high - kStep) ++flashes, rising = false, low = v;
        }
        EXPECT_LE(static_cast<float>(flashes) / std::max(animation.duration, 1.0f), 3.0f)
            << expected.figure << ": " << animation.name << ", slot "
            << data->Slots()[static_cast<std::size_t>(line.target)].name;
      }
  }
}

TEST_F(ActivityFiguresTest, ThePicturesTheMenuScenesSetExist) {
  for (const char* sprite : {"menus/music-on", "menus/music-off", "menus/completed-badge", "menus/region-plateau",
                             "menus/region-desert", "menus/region-heathland", "menus/region-mountain"})
    EXPECT_NE(Engine::Resources::Load<Engine::Sprite>(sprite), nullptr) << sprite;
}

}  // namespace
