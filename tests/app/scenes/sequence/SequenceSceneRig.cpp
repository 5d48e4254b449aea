/*
 * Drives the sequence screen for the tests and reads back what it shows, plays and logs. The
 * fixture's constructor prepares scenes, platform and store, so it has to come before Open or
 * OpenReady; the drag helpers then work through the pointer and run some frames before a query
 * looks at the result. The queries are static and read the live app by object name, which lets a
 * script's closing callback use them too. RunSceneScript is the other way in: it runs a whole
 * script and turns its report into JSON lines that ScriptRun filters. After each fixture test
 * TearDown goes through the log.
 */
#include "SequenceSceneRig.h"

#include <stdexcept>

#include "app/script/ScriptRunner.h"
#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/figure/Figure.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/PhysicsRaycaster.h"
#include "input/InputManager.h"
#include "scenes/SceneBasics.h"
#include "scenes/SceneList.h"
#include "scenes/SequenceModeScene.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "signalling/HFSoundPlayerScript.h"

namespace SequenceSceneTest {
namespace {

using Engine::GameObject;
using Engine::Headless::Harness;
using namespace Tarnvale;
using namespace Tarnvale::SequenceMode;

// Clear of the board, the palette, the tabs and the bars, on the 16:9 reference.
constexpr Engine::Vec2 kEmptySpot{-870, 150};

// Walks depth first and turns back at an inactive object, so nothing below it is collected even if
// it is active itself. That is why checking ActiveSelf alone is enough.
void CollectActive(GameObject& object, const std::string& name, std::vector<GameObject*>& out) {
  if (!object.ActiveSelf()) return;
  if (object.Name() == name) out.push_back(&object);
  for (int i = 0; i < object.ChildCount(); ++i) CollectActive(*object.Child(i), name, out);
}

}  // namespace

int FramesOf(double seconds) {
  const Engine::Ticks ticks = Engine::SecondsToTicks(seconds);
  return static_cast<int>((ticks + Harness::kFrameTicks - 1) / Harness::kFrameTicks);
}

// Throws when the build has no such clip, so a missing sound fails the test by its code and not as
// a wrong time.
double ClipLength(const std::string& code) {
  const auto clip =
      Engine::Resources::Load<Engine::AudioClip>("Signal/" + std::string(HFSoundPlayerScript::HF_PREFIX) + code);
  if (!clip) throw std::runtime_error("no signal clip " + code);
  return clip->Length();
}

// Keeps the order of the report, and two matching lines of one frame give two entries, so the size
// is the number of events. The key is tested first because a const JSON object must not be indexed
// with a key it lacks.
std::vector<int> ScriptRun::Frames(const std::string& key, const std::string& value) const {
  std::vector<int> frames;
  for (const auto& line : lines)
    if (line.contains(key) && line[key] == value) frames.push_back(line["frame"].get<int>());
  return frames;
}

std::vector<std::string> ScriptRun::Signals() const {
  std::vector<std::string> codes;
  for (const auto& line : lines)
    if (line.contains("signal")) codes.push_back(line["signal"].get<std::string>());
  return codes;
}

// A script that fails comes back as an exit code with its messages, so callers assert the code
// before they trust the lines. Each report line must be a JSON document of its own, or parse
// throws.
ScriptRun RunSceneScript(const std::string& text, const std::function<void()>& atEnd) {
  const auto outcome = Tarnvale::Scripting::RunScript(text, "test.txt", {}, atEnd);
  ScriptRun run{outcome.exitCode, outcome.errors, {}};
  for (const std::string& line : outcome.report) run.lines.push_back(nlohmann::json::parse(line));
  return run;
}

SequenceSceneFixture::SequenceSceneFixture() {
  Tarnvale::Scenes::RegisterScenes();
  // The toy hears what the loudspeaker plays, as on a phone.
  Engine::Platform::Configure({.mobile = true, .editor = false, .development = true});
  // Set here so that tests start as a later visit; a test of the first visit deletes the key
  // before it calls Open.
  Engine::Prefs::SetInt(StateControllerScript::SEQUENCE_MODE_TUTORIAL, 1);
}

// Runs while the harness still exists, as members go only after TearDown. An expected line is
// permitted, not demanded: the test does not fail if it never appears.
void SequenceSceneFixture::TearDown() {
  for (const std::string& line : Engine::Log::Lines()) {
    bool known = false;
    // A prefix has to match at position 0, whereas the expected lines below must match in full.
    for (const char* prefix : {"INPUT: ", "Playing HF: ", "SCENE: ", SequenceScript::END_COMMAND_LOG_PREFIX})
      known = known || line.rfind(prefix, 0) == 0;
    for (const std::string& expected : expectedLines_) known = known || line == expected;
    EXPECT_TRUE(known) << line;
  }
}

void SequenceSceneFixture::Open() {
  harness.LoadScene(SceneObjectName::SEQUENCE_MODE_SCENE_NAME);
  harness.RunFrames(1);
}

// Stops at the first frame on which touch is on, and gives up after 600 frames, 10 s at 60 Hz.
void SequenceSceneFixture::OpenReady() {
  Open();
  ASSERT_TRUE(harness.RunUntil([] { return TouchOn(); }, 600)) << "the screen never got ready";
}

std::int64_t SequenceSceneFixture::Frame() { return Engine::Time::FrameCount(); }

// The 15 frames, a quarter of a second, outlast the 0.2 s in which blocks shift or grow.
void SequenceSceneFixture::DragOnto(const std::string& from, const std::string& to) {
  pointer.Drag(from, to);
  RunFrames(15);
}

void SequenceSceneFixture::DragAway(const std::string& from) {
  const auto* canvas = Object(Tarnvale::Scenes::SequenceModeScene::CANVAS_NAME).GetComponent<Engine::Canvas>();
  // The spot is measured from the middle of the canvas, so half the size is added first: on a
  // canvas of 1920 by 1080 it becomes (90, 690).
  const Engine::Vec2 to = canvas->CanvasToScreen(canvas->Size() * 0.5f + kEmptySpot);
  pointer.DragPoints({pointer.ScreenCentreOf(from), to});
  RunFrames(15);
}

// Checks the count after each drag, so a block that is not on the tab shown or finds the program
// full stops the building there, with its name in the message.
void SequenceSceneFixture::Build(const std::vector<std::string>& paletteBlocks) {
  for (const std::string& block : paletteBlocks) {
    const int before = Program().InstructionsCount();
    DragOnto(block, SceneObjectName::PROGRAM_DROP_AREA);
    ASSERT_EQ(Program().InstructionsCount(), before + 1) << block << " was not taken";
  }
}

GameObject& SequenceSceneFixture::Object(const std::string& name) {
  GameObject* object = GameObject::Find(name);
  if (!object) throw std::runtime_error("no active object " + name);
  return *object;
}

Block& SequenceSceneFixture::BlockNamed(const std::string& name) {
  Block* block = Object(name).GetComponent<Block>();
  if (!block) throw std::runtime_error(name + " is no block");
  return *block;
}

// Needs the scene to be loaded, as the instance is dereferenced directly.
SequenceScript& SequenceSceneFixture::Program() { return *SequenceScript::Instance(); }

std::vector<std::string> SequenceSceneFixture::ProgramNames() {
  std::vector<std::string> names;
  for (int i = 0; i < Program().InstructionsCount(); ++i) names.push_back(Program().Instruction(i)->Name());
  return names;
}

// An action without an attachment yields an empty string, so the list keeps one entry per block
// and its positions match ProgramNames.
std::vector<std::string> SequenceSceneFixture::ProgramActions() {
  std::vector<std::string> actions;
  for (int i = 0; i < Program().InstructionsCount(); ++i)
    actions.push_back(DragonAction::GetAttachmentFromActionType(Program().Instruction(i)->actionType).value_or(""));
  return actions;
}

// The middle of two opposite corners, which holds for a rotated rectangle as well.
Engine::Vec2 SequenceSceneFixture::CanvasPoint(const std::string& name) {
  const auto corners = Object(name).GetComponent<Engine::RectTransform>()->CanvasCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

// Tells a figure with an empty track, which gives "", from an object without a figure, which
// throws.
std::string SequenceSceneFixture::Current(const GameObject& figureObject, int track) {
  const auto* figure = figureObject.GetComponent<Engine::Figure>();
  if (!figure) throw std::runtime_error(figureObject.Name() + " has no figure");
  const auto entry = figure->GetState().GetCurrent(track);
  return entry ? entry->AnimationName() : std::string();
}

// Touch counts as on only when the input flag and the camera's raycaster both allow it. A missing
// camera gives false and no error, so the check can be polled while the scene is opening.
bool SequenceSceneFixture::TouchOn() {
  const auto* camera = GameObject::Find(Tarnvale::Scenes::SceneBasics::MAIN_CAMERA_NAME);
  const auto* raycaster = camera ? camera->GetComponent<Engine::PhysicsRaycaster>() : nullptr;
  return InputManager::TouchEvents() && raycaster && raycaster->Enabled();
}

// The blocker must take raycasts and also be the last child of its parent, for example index 4 of
// 5; with a sibling behind it in the order it does not count as up.
bool SequenceSceneFixture::BlockerUp() {
  const GameObject& blocker = Object(Tarnvale::Scenes::SequenceModeScene::INPUT_BLOCKER_NAME);
  return blocker.GetComponent<Engine::Image>()->raycastTarget &&
         blocker.SiblingIndex() + 1 == blocker.Parent()->ChildCount();
}

std::vector<Heard> SequenceSceneFixture::Signals() { return SequenceModeTest::HeardSignals(); }

// Counts the clip over the whole record, so a test notes the value first and compares the
// difference.
std::size_t SequenceSceneFixture::Effects(const std::string& clip) {
  return Engine::Headless::Loudspeaker::Current().SoundsOf(clip).size();
}

// Unlike Object, which gives one match or throws, this searches all roots of the loaded scenes and
// returns duplicates too, or an empty list.
std::vector<GameObject*> SequenceSceneFixture::ActiveNamed(const std::string& name) {
  std::vector<GameObject*> out;
  for (Engine::Scene* scene : Engine::Scenes::LoadedScenes())
    for (GameObject* root : scene->RootObjects()) CollectActive(*root, name, out);
  return out;
}

}  // namespace SequenceSceneTest
