/*
 * Drives the click sounds and reads back from the headless loudspeaker what was played, when it
 * started and how it ended. One path goes through the scene's ButtonClickSoundControllerScript,
 * whose single output starts its clip again on a new click; the other goes through
 * SfxPlayerScript, which lays effects over one another. The controller is first called directly,
 * then reached by a tap on a button, where the sound depends on the controller being there and on
 * what is interactable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "audio/ButtonClickSoundControllerScript.h"
#include "audio/ButtonClickSoundScript.h"
#include "audio/ClickSfxScript.h"
#include "audio/SfxKeys.h"
#include "audio/SfxPlayerScript.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "input/ClickableObjectScript.h"
#include "scenes/PopupBuilder.h"
#include "support/ClipFolder.h"
#include "support/Frames.h"
#include "support/TempDir.h"
#include "support/UiTree.h"

using Engine::GameObject;
using Engine::Ticks;
using Engine::Headless::Harness;
using Engine::Headless::Loudspeaker;
using Engine::Headless::PointerScript;

namespace Tarnvale {
namespace {

using TestSupport::F;

// The controller as a scene sets it up: its output holds the click and waits.
ButtonClickSoundControllerScript* MakeClickController() {
  auto* object = GameObject::Create("ClickSound");
  auto* output = object->AddComponent<Engine::AudioSource>();
  output->SetPlayOnAwake(false);
  // The clip is looked up here and now, so a test has to add sfx/click to its folder before it
  // calls this function.
  output->SetClip(Engine::Resources::Load<Engine::AudioClip>("sfx/click"));
  return object->AddComponent<ButtonClickSoundControllerScript>();
}

// The clip lasts 0.5 s, which is 30 frames, and the second click comes 10 frames after the first,
// at frame 1 + 10 = 11. The first sound is therefore cut off on the tick where the second starts.
// The second has a full second to run, so it ends by itself.
TEST(ButtonClickSoundControllerTest, EachClickStartsTheClipAgainFromTheBeginning) {
  Harness harness;
  TestSupport::ClipFolder clips;
  clips.Add("sfx/click", 0.5);
  ButtonClickSoundControllerScript* controller = MakeClickController();
  harness.RunFrames(1);
  EXPECT_THAT(Loudspeaker::Current().Sounds(), testing::IsEmpty());

  controller->PlayClickSound();
  harness.RunFrames(10);
  controller->PlayClickSound();
  harness.RunSeconds(1.0);
  const auto clicks = Loudspeaker::Current().SoundsOf("click");
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_TRUE(clicks[0].cutOff);
  EXPECT_EQ(clicks[0].end, clicks[1].start);
  EXPECT_EQ(clicks[1].start, F(11));
  EXPECT_DOUBLE_EQ(clicks[1].offset, 0.0);
  EXPECT_FALSE(clicks[1].cutOff);
  EXPECT_EQ(&controller->Output(), controller->GetComponent<Engine::AudioSource>());
}

// The message carries the object's name in angle brackets, so the piece that lacks its source can
// be found from the text alone.
TEST(ButtonClickSoundControllerTest, WithoutAnOutputItNamesItselfAndThePiece) {
  Harness harness;
  auto* controller = GameObject::Create("ClickSound")->AddComponent<ButtonClickSoundControllerScript>();
  harness.RunFrames(1);
  try {
    controller->PlayClickSound();
    FAIL() << "a click without an output did not raise";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Button click sound controller <ClickSound> has no audio output.");
  }
}

// The scene's click comes from the assets. Missing or damaged, it must neither stop the
// scene from building nor go unnoticed: the log names it once, however many scenes are
// built in the run, and the clicks stay silent.
TEST(ClickSoundAssetTest, AMissingOrDamagedClickIsReportedOnceAndTheSceneStillBuilds) {
  const struct {
    const char* name;
    const char* bytes;  // of sfx/click.wav; none for a missing file
    // Matched as a prefix: the text for the damaged file goes on with its path, which lies in a
    // temporary folder and differs from run to run.
    const char* logged;
  } cases[] = {
      {"missing", nullptr, "Sound <sfx/click> not found."},
      {"damaged", "RIFF....WAVEjunk", "Cannot load resource <sfx/click> from "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness harness;
    TestSupport::TempDir assets;
    if (c.bytes) assets.Write("sfx/click.wav", c.bytes);
    // The temporary folder is the only root given, so what the case wrote there, or did not write,
    // decides how the lookup of sfx/click ends.
    Engine::Resources::SetRoots({assets.Path()});
    Engine::Scenes::Register("Clicks", [] { Scenes::PopupBuilder::BuildPopupServices(); });
    // The second pass builds the scene again under the same harness, so the count of 1 below
    // covers two builds and two clicks.
    for (int scene = 0; scene < 2; ++scene) {
      ASSERT_NO_THROW(harness.LoadScene("Clicks"));
      harness.RunFrames(1);
      ASSERT_NE(ButtonClickSoundControllerScript::Instance(), nullptr);
      EXPECT_NO_THROW(ButtonClickSoundControllerScript::Instance()->PlayClickSound());
    }
    EXPECT_EQ(Engine::Log::CountStartingWith(c.logged), 1) << testing::PrintToString(Engine::Log::Lines());
    EXPECT_THAT(Loudspeaker::Current().Sounds(), testing::IsEmpty());
  }
}

// One setting of the switches and whether the tap should be heard. The sound needs the controller,
// the button and the nearest group all on; the window's group makes no difference.
struct ClickCase {
  const char* name;
  bool controller;
  bool buttonInteractable;
  bool panelInteractable;   // the group right around the button
  bool windowInteractable;  // a group further out
  bool heard;
};
// GoogleTest finds this overload by its name and prints the case with it when a test fails,
// instead of dumping the bytes of the struct.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ButtonClickSoundTest : public testing::TestWithParam<ClickCase> {
 protected:
  Harness harness;
  TestSupport::ClipFolder clips;
  // Members are built in the order they are declared, and the pointer is built from the harness,
  // so it has to stay below it.
  PointerScript pointer{harness, PointerScript::Device::Touch};
};

// A button in a panel in a window, each of the two with its group of controls.
TEST_P(ButtonClickSoundTest, AClickSoundsOnlyWhenTheSceneHasTheSoundAndTheButtonCanBeUsed) {
  const ClickCase& c = GetParam();
  clips.Add("sfx/click", 0.25);
  if (c.controller) MakeClickController();
  GameObject* window = TestSupport::MakeCanvas("Window");
  window->AddComponent<Engine::CanvasGroup>()->interactable = c.windowInteractable;
  GameObject* panel = TestSupport::MakeBox("Panel", window, {960, 540}, {800, 600}, false);
  panel->AddComponent<Engine::CanvasGroup>()->interactable = c.panelInteractable;
  GameObject* box = TestSupport::MakeBox("Home", panel, {400, 300}, {120, 120});
  auto* clickable = box->AddComponent<ClickableObjectScript>();
  box->AddComponent<Engine::Button>()->interactable = c.buttonInteractable;
  box->AddComponent<ButtonClickSoundScript>();
  int clicks = 0;
  // Clicks are counted apart from the sound, so that a case which should be silent cannot pass
  // because the tap missed the button.
  Engine::Subscription counted = clickable->Clicked.Subscribe([&] { ++clicks; });
  harness.RunFrames(1);

  pointer.Tap("Home");
  ASSERT_EQ(clicks, 1);  // the click itself always arrives
  EXPECT_EQ(Loudspeaker::Current().SoundsOf("click").size(), c.heard ? 1u : 0u);
  // Nothing went wrong on the way: the log holds the input lines only.
  for (const std::string& line : Engine::Log::Lines()) EXPECT_EQ(line.rfind("INPUT: ", 0), 0u) << line;
}

// The case names become part of the test names, so they have to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonClickSoundTest,
                         testing::Values(ClickCase{"Usable", true, true, true, true, true},
                                         ClickCase{"NoClickSoundInTheScene", false, true, true, true, false},
                                         ClickCase{"ButtonNotInteractable", true, false, true, true, false},
                                         ClickCase{"PanelNotInteractable", true, true, false, true, false},
                                         // Only the nearest group is asked.
                                         ClickCase{"OnlyTheWindowNotInteractable", true, true, true, false, true}),
                         [](const testing::TestParamInfo<ClickCase>& param) { return param.param.name; });

// The clip lasts 0.5 s and both effects are still sounding at the end, so the second tap came
// before the first effect ran out and did not cut it short.
TEST(ClickSfxTest, EachClickPlaysTheNamedEffectOverTheOnesStillSounding) {
  Harness harness;
  TestSupport::ClipFolder clips;
  clips.Add("sfx/robotClick", 0.5);
  PointerScript pointer(harness);
  auto* sfxObject = GameObject::Create("SfxPlayer");
  sfxObject->AddComponent<Engine::AudioSource>();
  sfxObject->AddComponent<SfxPlayerScript>();
  GameObject* box = TestSupport::MakeBox("Dragon", TestSupport::MakeCanvas("Canvas"), {960, 540}, {300, 300});
  box->AddComponent<ClickableObjectScript>();
  box->AddComponent<ClickSfxScript>()->sfxName = SfxKeys::ROBOT_CLICK;
  harness.RunFrames(1);

  pointer.Tap("Dragon");
  pointer.Tap("Dragon");
  const auto effects = Loudspeaker::Current().SoundsOf("robotClick");
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_TRUE(effects[0].oneShot);
  EXPECT_EQ(Loudspeaker::Current().Sounding().size(), 2u);
}

}  // namespace
}  // namespace Tarnvale
