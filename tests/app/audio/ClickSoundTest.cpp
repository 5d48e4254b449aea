#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "audio/ButtonClickSoundControllerScript.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "support/ClipFolder.h"

using Engine::GameObject;
using Engine::Ticks;
using Engine::Headless::Harness;
using Engine::Headless::Loudspeaker;

namespace Tarnvale {
namespace {

constexpr Ticks F(int frames) { return frames * Harness::kFrameTicks; }

// The controller as a scene sets it up: its output holds the click and waits.
ButtonClickSoundControllerScript* MakeClickController() {
  auto* object = GameObject::Create("ClickSound");
  auto* output = object->AddComponent<Engine::AudioSource>();
  output->SetPlayOnAwake(false);
  output->SetClip(Engine::Resources::Load<Engine::AudioClip>("sfx/click"));
  return object->AddComponent<ButtonClickSoundControllerScript>();
}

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

}  // namespace
}  // namespace Tarnvale
