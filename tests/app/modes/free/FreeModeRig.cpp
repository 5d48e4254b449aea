/*
 * Builds a small Free Mode scene in code and gives tests the means to open it, drive it and read
 * it back. Prepare registers the scene builders and settings, Open loads the scene by name, and
 * BuildFreeMode then creates the objects and joins the scripts under test to their figures, labels
 * and sounds through their fields. Tests reach the result by object name, so the names given while
 * building and those used in look-ups must agree. What was played is read from the headless
 * loudspeaker, and button notices are gathered by ButtonNotices in the order they are raised.
 */
#include "FreeModeRig.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/figure/FigureData.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "modes/controls/BackgroundDrawingScript.h"
#include "modes/controls/CategoriesScript.h"
#include "modes/free/BelowThresholdScalerScript.h"
#include "modes/free/ThresholdBottomMoverScript.h"
#include "modes/free/ThresholdTopMoverScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "signalling/HFSoundPlayerScript.h"
#include "support/ServicesRig.h"
#include "support/UiTree.h"
#include "ui/FaderScript.h"
#include "ui/SkeletonFaderScript.h"

namespace FreeModeTest {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using namespace Tarnvale;
using namespace Tarnvale::FreeMode;

constexpr Vec2 kBox{160, 160};

// Stands in for the background drawing, whose opening reaches "appear-free" at once.
class DrawingStandIn : public Engine::Component {
 protected:
  // AppearFree is raised inside the StartOpening handler, so the opening moves on without a
  // drawing animation to wait for.
  void OnEnable() override {
    subs_.Add(GameControllerScript::StartOpening, [] { BackgroundDrawingScript::AppearFree.Raise(); });
  }
  // Without this, enabling the component again would add a second handler, and one StartOpening
  // would raise AppearFree twice.
  void OnDisable() override { subs_.Clear(); }

 private:
  Engine::Subscriptions subs_;
};

// The folder is worked out once from the path this source was compiled under, so "fixtures" must
// stay beside it and be readable at run time. The figure file itself is loaded on each call.
std::shared_ptr<const Engine::FigureData> Fixture(const std::string& file) {
  static const auto dir = std::filesystem::path(__FILE__).parent_path() / "fixtures";
  return Engine::FigureData::LoadFile((dir / file).string());
}

Engine::Figure* AddFigure(GameObject* parent, const std::string& name, const std::string& file, Vec2 centre,
                          bool withFader) {
  GameObject* o = TestSupport::MakeBox(name, parent, centre, kBox, false);
  auto* figure = o->AddComponent<Engine::Figure>(Fixture(file));
  // Figures lie over the buttons they belong to; as raycast targets they could take the press
  // meant for the button.
  figure->raycastTarget = false;
  if (withFader) o->AddComponent<SkeletonFaderScript>();
  return figure;
}

// Looks on the object that holds the given component, so the fader must have been added there
// first: for a figure that means withFader was true.
template <class T>
T* FaderOf(Engine::Component* c) {
  return c->gameObject().GetComponent<T>();
}

// A label with a fader of its own.
Engine::Text* AddText(GameObject* parent, const std::string& name, Vec2 centre) {
  GameObject* o = TestSupport::MakeBox(name, parent, centre, {600, 80}, false);
  o->AddComponent<Engine::CanvasGroup>();
  auto* text = o->AddComponent<Engine::Text>();
  text->raycastTarget = false;
  o->AddComponent<FaderScript>();
  return text;
}

// The sound is silent because tests look only at its name, start, offset and volume; the name is
// what SoundsOf searches for.
std::shared_ptr<Engine::AudioClip> Clip(const std::string& name) {
  return std::make_shared<Engine::AudioClip>(Engine::AudioClip::Silent(name, kLoadSoundLength, 8000));
}

Engine::AudioSource* AddSound(GameObject* parent, const std::string& name, const std::string& clip) {
  auto* source = GameObject::Create(name, parent)->AddComponent<Engine::AudioSource>();
  // A source that started by itself would add a sound nobody pressed for, and tests that expect
  // exactly one charge sound would fail.
  source->SetPlayOnAwake(false);
  source->SetClip(Clip(clip));
  return source;
}

void BuildButtons(GameObject* canvas) {
  float x = 150;
  for (const ButtonSpec& spec : kButtons) {
    GameObject* o = TestSupport::MakeBox(ButtonName(spec.action), canvas, {x, 200}, kBox);
    // Boxes 160 wide at steps of 220 leave a gap of 60: the first spans 70 to 230, the next 290 to
    // 450, so a press on one button cannot land on its neighbour.
    x += 220;
    auto* button = o->AddComponent<ActionScript>();
    button->actionType = spec.action;
    button->actionCategory = spec.category;
    button->actionClickable = o->AddComponent<ClickableObjectScript>();
    button->clickableCanvas = o->GetComponent<Engine::Image>();
    // Every button has children called "Block" and "Ring", so these names do not single out one
    // figure. Reach them through the button's actionBlockSkel and loadingSkel.
    Engine::Figure* block = AddFigure(o, "Block", "block.json", Vec2{80, 80}, true);
    Engine::Figure* ring = AddFigure(o, "Ring", "ring.json", Vec2{80, 80}, true);
    button->actionBlockSkel = block;
    button->actionBlockFader = FaderOf<SkeletonFaderScript>(block);
    button->loadingSkel = ring;
    button->loadingFader = FaderOf<SkeletonFaderScript>(ring);
  }
}

// Most scripts sit on objects of their own, apart from the figures they drive: kLoadingName finds
// the loading figure, not LoadingScript. The lock differs, with script, image and fader all on the
// kLockName object.
void BuildIndicators(GameObject* canvas) {
  auto* line = GameObject::Create("LineIndicator", canvas)->AddComponent<LineScript>();
  line->mySkel = AddFigure(canvas, kLineName, "line.json", {960, 950}, false);
  line->loadingText = AddText(canvas, "LoadingText", {960, 1000});
  line->pressText = AddText(canvas, "PressText", {960, 950});
  line->actionText = AddText(canvas, "ActionText", {960, 900});
  // Despite its general name, textFader fades only the loading label; the other two labels have
  // faders of their own.
  line->textFader = FaderOf<FaderScript>(line->loadingText.Get());
  line->pressTextFader = FaderOf<FaderScript>(line->pressText.Get());
  line->actionTextFader = FaderOf<FaderScript>(line->actionText.Get());

  auto* loading = GameObject::Create("LoadingIndicator", canvas)->AddComponent<LoadingScript>();
  loading->mySkel = AddFigure(canvas, kLoadingName, "loading.json", {960, 600}, false);
  loading->loadActionSkel = AddFigure(canvas, kLoadActionName, "loading-action.json", {960, 600}, false);
  // Charge and discharge need separate sources, since on release the first is silenced while the
  // second starts at its own volume.
  loading->startLoadSound = AddSound(canvas, kStartLoadName, "loadActionStart");
  loading->stopLoadSound = AddSound(canvas, kStopLoadName, "loadActionStop");

  GameObject* lockObject = TestSupport::MakeBox(kLockName, canvas, {1200, 600}, kBox);
  lockObject->GetComponent<Engine::Image>()->raycastTarget = false;
  lockObject->AddComponent<Engine::CanvasGroup>();
  auto* lock = lockObject->AddComponent<LockScript>();
  lock->myImage = lockObject->GetComponent<Engine::Image>();
  lock->myFader = lockObject->AddComponent<FaderScript>();
  lock->unlocked = kUnlockedSprite;
  lock->locked = kLockedSprite;

  auto* meter = GameObject::Create("MeterIndicator", canvas)->AddComponent<MeterScript>();
  meter->mySkel = AddFigure(canvas, kMeterName, "meter.json", {300, 800}, false);
  meter->text = AddText(canvas, "MeterText", {300, 700});
  meter->textFader = FaderOf<FaderScript>(meter->text.Get());

  auto* selection = GameObject::Create("SelectionIndicator", canvas)->AddComponent<SelectionScript>();
  selection->mySkel = AddFigure(canvas, kSelectionName, "selection.json", {1600, 800}, false);

  auto* dragon = GameObject::Create("DragonIndicator", canvas)->AddComponent<DragonScript>();
  dragon->baseSkel = AddFigure(canvas, kDragonBaseName, "dragon-base.json", {600, 600}, false);
  // Only this figure gets a fader, which the next line fetches; the dragon starts invisible and is
  // faded in during the opening, while the base is not.
  dragon->dragonSkel = AddFigure(canvas, kDragonName, "dragon.json", {600, 600}, true);
  dragon->dragonFader = FaderOf<SkeletonFaderScript>(dragon->dragonSkel.Get());
}

void BuildFreeMode() {
  Scenes::SceneBasics::BuildSceneFrame();
  Scenes::PopupBuilder::BuildPopupServices();
  TestSupport::BuildServices({.signals = true});
  Scenes::PopupBuilder::BuildNoticePopups();

  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  auto* categories = GameObject::Create("Categories", canvas)->AddComponent<CategoriesScript>();
  categories->mySkel = AddFigure(canvas, "CategoryTabs", "categories.json", {100, 540}, false);
  GameObject::Create("BackgroundDrawing", canvas)->AddComponent<DrawingStandIn>();
  BuildButtons(canvas);
  BuildIndicators(canvas);
  TestSupport::MakeBox(kTopBarName, canvas, kBarCentre, {400, 100}, false)->AddComponent<ThresholdTopMoverScript>();
  TestSupport::MakeBox(kBottomBarName, canvas, kBarCentre, {400, 100}, false)
      ->AddComponent<ThresholdBottomMoverScript>();
  TestSupport::MakeBox(kScaledName, canvas, kBarCentre, {400, 100}, false)->AddComponent<BelowThresholdScalerScript>();
  TestSupport::MakeBox(SceneObjectName::HOME_BUTTON, canvas, {1800, 1000}, {120, 120})
      ->AddComponent<ClickableObjectScript>();

  // Created last, so that the objects its notices are meant for, such as DrawingStandIn with its
  // StartOpening handler, are already in the scene.
  auto* controller = GameObject::Create("GameController");
  controller->SetTag(SceneManager::GAME_CONTROLLER_TAG);
  controller->AddComponent<GameControllerScript>();
}

}  // namespace

// An action without a picture becomes "Button-none". The builder and the tests both use this
// function, so a changed scheme stays in step.
std::string ButtonName(Action action) {
  const auto picture = DragonAction::GetAttachmentFromActionType(action);
  return "Button-" + picture.value_or("none");
}

void RegisterScenes() {
  Engine::Scenes::Register(SceneObjectName::FREE_MODE_SCENE_NAME, BuildFreeMode);
  Engine::Scenes::Register(SceneObjectName::SPLASH_SCENE_NAME, [] { Scenes::SceneBasics::BuildSceneFrame(); });
}

// GoogleTest finds this by argument-dependent lookup when it prints a Heard in a failure message,
// so it must stay in the namespace of that type.
void PrintTo(const Heard& h, std::ostream* os) { *os << h.code << " at frame " << h.frame; }

FreeModeFixture::FreeModeFixture() { Prepare(); }

// Any log line that does not begin with one of three diagnostic prefixes fails the test. A new
// kind of harmless log line has to be added here.
void FreeModeFixture::TearDown() {
  for (const std::string& line : Engine::Log::Lines()) {
    const bool diagnostic =
        line.rfind("INPUT: ", 0) == 0 || line.rfind("Playing HF: ", 0) == 0 || line.rfind("SCENE: ", 0) == 0;
    EXPECT_TRUE(diagnostic) << line;
  }
}

void FreeModeFixture::StartOver() {
  // The finger lifts in the old app.
  if (pointer.IsPressed()) pointer.Release();
  // Prepare must follow the reset, and it stores the tutorial setting again, so a test that wants
  // the tutorial after StartOver has to call ForgetTutorial once more.
  Engine::Application::Reset();
  Prepare();
}

void FreeModeFixture::Prepare() {
  RegisterScenes();
  // The toy hears what the loudspeaker plays, as on a phone.
  Engine::Platform::Configure({.mobile = true, .editor = false, .development = true});
  Engine::Prefs::SetInt(StateControllerScript::FREE_MODE_TUTORIAL, 1);
}

void FreeModeFixture::ForgetTutorial() { Engine::Prefs::DeleteKey(StateControllerScript::FREE_MODE_TUTORIAL); }

// Stops one frame in, with the opening still under way. Subscribe to opening notices and change
// settings before calling this.
void FreeModeFixture::Open() {
  harness.LoadScene(SceneObjectName::FREE_MODE_SCENE_NAME);
  harness.RunFrames(1);
}

void FreeModeFixture::OpenReady() {
  Open();
  RunUntilReady();
}

// The Up button stands for the whole screen. The limit of 600 frames is ample, as the opening
// takes about 82 frames from AppearFree. ASSERT_TRUE leaves only this function, so after a timeout
// the caller still runs on, with the test marked as failed.
void FreeModeFixture::RunUntilReady() {
  ASSERT_TRUE(harness.RunUntil([] { return Find<ActionScript>(ButtonName(Action::Up))->IsEnabled(); }, 600))
      << "the screen never got ready";
}

std::int64_t FreeModeFixture::Frame() { return Engine::Time::FrameCount(); }

std::vector<Heard> FreeModeFixture::Signals() {
  std::vector<Heard> out;
  const std::string prefix = HFSoundPlayerScript::HF_PREFIX;
  // Keeps only clips that start with the signal prefix and cuts it off to leave the code. Dividing
  // the start by the ticks in a frame gives a number that can be compared with Frame().
  for (const auto& s : Engine::Headless::Loudspeaker::Current().Sounds())
    if (s.clip.rfind(prefix, 0) == 0)
      out.push_back({s.clip.substr(prefix.size()), s.start / Engine::Headless::Harness::kFrameTicks});
  return out;
}

std::vector<std::string> FreeModeFixture::Codes() {
  std::vector<std::string> out;
  for (const Heard& h : Signals()) out.push_back(h.code);
  return out;
}

GameControllerScript& FreeModeFixture::Controller() { return *GameControllerScript::Instance(); }

ActionScript& FreeModeFixture::Button(Action action) {
  auto* button = Find<ActionScript>(ButtonName(action));
  if (!button) throw std::runtime_error("no button " + ButtonName(action));
  return *button;
}

Engine::Figure& FreeModeFixture::Figure(const std::string& object) {
  auto* figure = Find<Engine::Figure>(object);
  if (!figure) throw std::runtime_error("no figure " + object);
  return *figure;
}

// An empty track gives "", which is how tests check that an animation has been mixed out.
std::string FreeModeFixture::Current(const std::string& object, int track) {
  const auto entry = Figure(object).GetState().GetCurrent(track);
  return entry ? entry->AnimationName() : std::string();
}

// An empty track gives -1, because 0 is a real time for an entry that has just begun.
double FreeModeFixture::TrackTime(const std::string& object, int track) {
  const auto entry = Figure(object).GetState().GetCurrent(track);
  return entry ? entry->trackTime : -1;
}

std::string FreeModeFixture::Shown(const std::string& object, const std::string& slot) {
  return Shown(Figure(object), slot);
}

// A slot that does not exist throws, while a slot showing nothing gives "", so a misspelt slot
// name cannot pass for an empty one. Taking the figure itself also serves figures without a unique
// name.
std::string FreeModeFixture::Shown(Engine::Figure& figure, const std::string& slot) {
  const Engine::Slot* s = figure.FindSlot(slot);
  if (!s) throw std::runtime_error("no slot " + slot);
  const Engine::Attachment* a = s->GetAttachment();
  return a ? a->name : std::string();
}

// All six notices go into one list, so their order across kinds can be checked; an entry reads
// like "ActionDown none" for an action without a picture. The handlers hold this object's address,
// so it must stay in place while subscribed, and it must exist before the press.
ButtonNotices::ButtonNotices() {
  const auto note = [this](const char* what) {
    return [this, what](Action action) {
      seen.push_back(std::string(what) + " " + DragonAction::GetAttachmentFromActionType(action).value_or("none"));
    };
  };
  subs_.Add(ActionScript::StartActionDown, note("StartActionDown"));
  subs_.Add(ActionScript::ActionDown, note("ActionDown"));
  subs_.Add(ActionScript::StopOnUp, note("StopOnUp"));
  subs_.Add(ActionScript::ActionUp, note("ActionUp"));
  subs_.Add(ActionScript::LoadDone, note("LoadDone"));
  subs_.Add(ActionScript::ActionClicked, note("ActionClicked"));
}

}  // namespace FreeModeTest
