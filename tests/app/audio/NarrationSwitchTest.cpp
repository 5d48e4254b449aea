// The narration switch: on on a fresh install, it shows the stored setting when its
// scene starts, and a tap stores the change at once (a later run reads it back).
#include <gtest/gtest.h>

#include "audio/NarrationToggleScript.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Toggle.h"
#include "shell/StateControllerScript.h"
#include "support/UiTree.h"

namespace Tarnvale {
namespace {

Engine::Toggle* BuildSwitch() {
  Engine::BuildScope scope;
  Engine::GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  Engine::GameObject* box = TestSupport::MakeBox("NarrationSwitch", canvas, {200, 900}, {120, 120});
  auto* toggle = box->AddComponent<Engine::Toggle>();
  box->AddComponent<NarrationToggleScript>();
  return toggle;
}

TEST(NarrationSwitchTest, ShowsTheStoredSettingAndStoresEachChange) {
  for (const bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "stored on" : "stored off");
    Engine::Headless::Harness harness;
    Engine::Headless::PointerScript pointer(harness);
    EXPECT_TRUE(StateControllerScript::IsNarrationOn()) << "on on a fresh install";
    if (!stored) StateControllerScript::SetNarrationOn(false);
    Engine::Toggle* toggle = BuildSwitch();
    toggle->SetIsOn(!stored);
    harness.RunFrames(1);
    EXPECT_EQ(toggle->IsOn(), stored);
    pointer.Tap("NarrationSwitch");
    EXPECT_EQ(toggle->IsOn(), !stored);
    EXPECT_EQ(Engine::Prefs::GetInt(StateControllerScript::NARRATION, -1), stored ? 0 : 1);
  }
}

}  // namespace
}  // namespace Tarnvale
