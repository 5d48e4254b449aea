// The narrator in the puzzle scene as the app builds it: level 6's start popup reads its texts aloud in the
// device's language as it opens, gives way to a signal sent to the toy and says the
// line again once the signal has passed, stops when its popup closes and stays silent
// while the narration is switched off; the speaker button of the end-of-level popup
// reads the goal lines with their numbers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "PuzzleScenesFixture.h"
#include "audio/NarrationToggleScript.h"
#include "audio/NarratorScript.h"
#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/TutorialPopupPanelScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/PuzzlePopupBuilder.h"
#include "shell/StateControllerScript.h"
#include "signalling/HFSoundPlayerScript.h"
#include "ui/VolumePopupPanelScript.h"

namespace PuzzleScenes {
namespace {

using Engine::Ticks;
using Engine::Headless::Harness;
using Engine::Headless::Loudspeaker;
using Engine::Headless::PlayedSound;
using Tarnvale::HFSoundPlayerScript;
using Tarnvale::NarratorScript;
using Tarnvale::StateControllerScript;
using Tarnvale::PuzzleMode::EndLevelPopupPanelScript;
using Tarnvale::PuzzleMode::TutorialPopupPanelScript;
using Tarnvale::Scenes::PopupBuilder;
using Tarnvale::Scenes::PuzzlePopupBuilder;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Level 6's start popup: the title and the explanation of its first page.
constexpr const char* kTitle = "PU32";
constexpr const char* kSubtitle = "PU33";
constexpr const char* kStop = "05";
constexpr int kFade = 12;  // frames of a standard fade
const std::string kTutorialSpeaker = PopupBuilder::PartName(PuzzlePopupBuilder::TUTORIAL_POPUP, "Speaker");

Ticks FrameTicks(int frames) { return frames * Harness::kFrameTicks; }
Ticks NowTicks() { return Engine::Time::NowTicks(); }

// What the loudspeaker played that is neither a signal nor a sound effect of the scene:
// the narrator's clips, by name, in the order they began.
std::vector<PlayedSound> Narration() {
  std::vector<PlayedSound> out;
  for (const PlayedSound& s : Loudspeaker::Current().Sounds()) {
    const bool key = s.clip.size() >= 3 && (s.clip.rfind("PU", 0) == 0 || s.clip.rfind("G", 0) == 0);
    const bool number = !s.clip.empty() && std::isdigit(static_cast<unsigned char>(s.clip[0]));
    if (key || number) out.push_back(s);
  }
  return out;
}

// The names of the narrator's clips, from the `from`th on.
std::vector<std::string> NarratedClips(std::size_t from = 0) {
  std::vector<std::string> out;
  const auto said = Narration();
  for (std::size_t i = from; i < said.size(); ++i) out.push_back(said[i].clip);
  return out;
}

double LengthOf(const std::string& path) { return Engine::Resources::Load<Engine::AudioClip>(path)->Length(); }

class NarrationTest : public PuzzleScenesFixture {
 protected:
  NarrationTest() { Engine::Headless::Device::SetLanguage(Engine::SystemLanguage::German); }

  // The scene's diagnostic lines and the signals it was asked to send, nothing else.
  void TearDown() override {
    for (const std::string& line : Engine::Log::Lines()) {
      const bool diagnostic = line.rfind("INPUT: ", 0) == 0 || line.rfind("SCENE: ", 0) == 0;
      EXPECT_TRUE(diagnostic || line == signalLine_) << line;
    }
  }

  // Through the scene's own signal player, as a program run sends it.
  void SendStop() {
    HFSoundPlayerScript* signals = HFSoundPlayerScript::Instance();
    ASSERT_NE(signals, nullptr) << "the scene has no signal player";
    signals->Play(kStop);
    signalLine_ =
        std::string("Playing HF: quorlypcm05 (") + HFSoundPlayerScript::GetCommandDebugNameFromCode(kStop) + ")";
    const auto& lines = Engine::Log::Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), signalLine_), lines.end()) << "no signal was sent";
  }

  void Tap(const std::string& name) { TapPopupButton(name); }
  static TutorialPopupPanelScript& TutorialPanel() { return *TutorialPopupPanelScript::Instance(); }
  static EndLevelPopupPanelScript& EndPanel() { return *EndLevelPopupPanelScript::Instance(); }

  bool RunUntilNarrated(std::size_t clips, int maxFrames = 60 * 40) {
    return harness.RunUntil(
        [clips] { return Narration().size() >= clips && !NarratorScript::Instance()->IsSpeaking(); }, maxFrames);
  }

 private:
  std::string signalLine_;
};

TEST_F(NarrationTest, TheStartPopupOfLevelSixReadsItsTextsInTheDeviceLanguageAsItOpens) {
  Open(6);
  ASSERT_TRUE(TutorialPanel().IsOpen());
  const Ticks opened = NowTicks();
  ASSERT_TRUE(RunUntilNarrated(2));
  const auto said = Narration();
  ASSERT_THAT(NarratedClips(), ElementsAre(kTitle, kSubtitle));
  EXPECT_EQ(said[0].start, opened) << "read in the frame the popup showed";
  // Each clip whole, from the German folder: the English ones have other lengths.
  const double german = LengthOf("de/voice/narrator/PU33");
  ASSERT_GT(std::abs(german - LengthOf("en/voice/narrator/PU33")), 0.05);
  EXPECT_NEAR(*said[1].EndSeconds() - said[1].StartSeconds(), german, 1e-3);
  EXPECT_FALSE(said[0].cutOff);
  // The second line follows the first after a short pause.
  EXPECT_GE(said[1].start - *said[0].end, Engine::SecondsToTicks(NarratorScript::LINE_GAP));
  EXPECT_LE(said[1].start - *said[0].end, Engine::SecondsToTicks(NarratorScript::LINE_GAP) + FrameTicks(1));
}

TEST_F(NarrationTest, TurningToTheSecondPageCutsTheFirstOffAndReadsTheSecond) {
  Open(6);
  RunFrames(kFade);
  ASSERT_THAT(NarratedClips(), ElementsAre(kTitle));
  Tap(PuzzlePopupBuilder::CONFIRM_BUTTON);
  ASSERT_TRUE(RunUntilNarrated(3));
  EXPECT_THAT(NarratedClips(), ElementsAre(kTitle, "PU34", "PU35"));
  EXPECT_TRUE(Narration()[0].cutOff) << "the first page went before its title was read";
}

TEST_F(NarrationTest, ASignalCutsTheLineOffAndTheLineIsSaidAgainOnceTheSignalHasPassed) {
  Open(6);
  RunFrames(20);
  ASSERT_THAT(NarratedClips(), ElementsAre(kTitle));
  const Ticks sent = NowTicks();
  SendStop();
  const auto cut = Narration();
  ASSERT_TRUE(cut[0].cutOff) << "the toy hears the signal alone";
  EXPECT_EQ(*cut[0].end, sent);

  ASSERT_TRUE(RunUntilNarrated(3));
  const auto signal = Loudspeaker::Current().SoundsOf("quorlypcm05").at(0);
  const auto said = Narration();
  ASSERT_THAT(NarratedClips(), ElementsAre(kTitle, kTitle, kSubtitle));
  for (const PlayedSound& line : said) {
    const bool overlaps = line.start<*signal.end&& * line.end> signal.start;
    EXPECT_FALSE(overlaps) << line.clip << " sounded over the signal";
  }
  const Ticks clearance = Engine::SecondsToTicks(NarratorScript::SIGNAL_CLEARANCE);
  EXPECT_GE(said[1].start - *signal.end, clearance);
  EXPECT_LE(said[1].start - *signal.end, clearance + FrameTicks(1));
  EXPECT_FALSE(said[1].cutOff);
  EXPECT_EQ(said[1].offset, 0.0) << "said again from its start";

  // A signal sent before a reading begins holds the reading back.
  const Ticks before = NowTicks();
  SendStop();
  Tap(kTutorialSpeaker);
  ASSERT_TRUE(RunUntilNarrated(5));
  const auto again = Narration();
  const auto second = Loudspeaker::Current().SoundsOf("quorlypcm05").at(1);
  EXPECT_GE(second.start, before);
  EXPECT_GE(again[3].start - *second.end, clearance);
}

TEST_F(NarrationTest, SwitchedOffThePopupStaysSilentUntilItsSpeakerIsTapped) {
  StateControllerScript::SetNarrationOn(false);
  Open(6);
  RunFrames(3 * 60);
  EXPECT_THAT(Narration(), IsEmpty());
  EXPECT_FALSE(StateControllerScript::IsNarrationOn()) << "kept in the store";

  Tap(kTutorialSpeaker);
  ASSERT_TRUE(RunUntilNarrated(2));
  EXPECT_THAT(NarratedClips(), ElementsAre(kTitle, kSubtitle)) << "a tap asks for it";
}

TEST_F(NarrationTest, SwitchingOffOrClosingThePopupCutsTheReadingOff) {
  Open(6);
  RunFrames(20);
  Tarnvale::NarrationToggleScript::SetNarrationOn(false);
  ASSERT_EQ(Narration().size(), 1u);
  EXPECT_TRUE(Narration()[0].cutOff);
  EXPECT_EQ(*Narration()[0].end, NowTicks());
  EXPECT_FALSE(NarratorScript::Instance()->IsSpeaking());

  Tarnvale::NarrationToggleScript::SetNarrationOn(true);
  Tap(kTutorialSpeaker);
  RunFrames(20);
  ASSERT_EQ(Narration().size(), 2u);
  TutorialPanel().CloseIntroPopup();
  EXPECT_TRUE(Narration()[1].cutOff);
  EXPECT_EQ(*Narration()[1].end, NowTicks());
  RunFrames(5 * 60);
  EXPECT_EQ(Narration().size(), 2u) << "nothing more of a closed popup";
}

TEST_F(NarrationTest, TheSpeakerOfTheWonLevelReadsItsGoalLinesWithTheirNumbers) {
  OpenReady(6);
  const std::size_t before = Narration().size();
  EndPanel().OpenDoubleButtonLevelPopup("PU11", "PU12", 3, {"PU28", "PU29", "PU30"});
  RunFrames(kFade);
  EXPECT_EQ(Narration().size(), before) << "the end of a level does not read itself";
  Tap(PopupBuilder::PartName(PuzzlePopupBuilder::DOUBLE_POPUP, "Speaker"));
  ASSERT_TRUE(RunUntilNarrated(before + 12));
  const std::string intermediate = std::to_string(Tarnvale::PuzzleMode::GameInfo::IntermediateNumberOfStep());
  const std::string minimum = std::to_string(Tarnvale::PuzzleMode::GameInfo::MinimumNumberOfStep());
  EXPECT_THAT(NarratedClips(before),
              ElementsAreArray({"PU11", "PU12", "PU27", "PU28_1", intermediate.c_str(), "PU28_2", "PU29_1",
                                intermediate.c_str(), "PU29_2", "PU30_1", minimum.c_str(), "PU30_2"}));
}

TEST_F(NarrationTest, TheSpeakerOfANoticeReadsItsTitleAndMessage) {
  OpenReady(6);
  const std::size_t before = Narration().size();
  Tarnvale::VolumePopupPanelScript::Instance()->OpenVolumePopup("PU01", "PU02");
  RunFrames(kFade);
  EXPECT_EQ(Narration().size(), before) << "a notice does not read itself";
  Tap(PopupBuilder::PartName(PopupBuilder::VOLUME_POPUP, "Speaker"));
  ASSERT_TRUE(RunUntilNarrated(before + 2));
  EXPECT_THAT(NarratedClips(before), ElementsAre("PU01", "PU02"));
}

}  // namespace
}  // namespace PuzzleScenes
