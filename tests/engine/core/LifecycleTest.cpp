/*
 * Checks the order in which components are awakened, enabled, started, updated and torn down, also
 * when a callback changes the very objects being processed. Recorder components write
 * "tag.Callback" lines into a shared log, the tests drive the engine with RunFrame, and the log is
 * compared with the exact sequence expected. Scripted components add work to single callbacks to
 * provoke changes in mid-step. Destruction is only requested by Destroy and carried out at the end
 * of a frame, so the tests run one more frame before they look for its effects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/EscapedErrors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "support/Recorder.h"

using Engine::Application;
using Engine::GameObject;
using testing::ElementsAre;
using TestSupport::CallLog;
using TestSupport::Recorder;

namespace {

constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;

class LifecycleTest : public testing::Test {
 protected:
  void SetUp() override { Application::Reset(); }
  // Runs before the fixture's members are destroyed, so recorders still in the scene at that point
  // have a live log to write their teardown into.
  void TearDown() override { Application::Reset(); }
  CallLog log;
};

// The builder only assembles the objects: "built" comes ahead of the first Awake although both
// recorders were added before it. Each component then gets Awake and OnEnable as a pair, parent
// before child, while Start waits for the first frame and is over for both objects before either
// gets its Update.
TEST_F(LifecycleTest, SceneLoadAwakensEveryObjectBeforeTheFirstFrame) {
  Engine::Scenes::Register("LifecycleScene", [this] {
    auto* a = GameObject::Create("A");
    a->AddComponent<Recorder>(log, "a");
    auto* b = GameObject::Create("B", a);
    b->AddComponent<Recorder>(log, "b");
    log.Add("built");
  });
  Engine::Scenes::LoadScene("LifecycleScene");
  EXPECT_THAT(log.calls, ElementsAre("built", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
  log.Clear();
  Application::RunFrame(kFrame);
  EXPECT_THAT(log.calls, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationBeforeAwake) {
  auto* o = GameObject::Create("O");
  // Must come before AddComponent, since a component added to an active object is awakened at
  // once.
  o->SetActive(false);
  o->AddComponent<Recorder>(log, "r");
  EXPECT_TRUE(log.calls.empty());
  o->SetActive(true);
  EXPECT_THAT(log.calls, ElementsAre("r.Awake", "r.OnEnable"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndDestructionIsDeferred) {
  auto* parent = GameObject::Create("P");
  parent->AddComponent<Recorder>(log, "p");
  auto* child = GameObject::Create("C", parent);
  child->AddComponent<Recorder>(log, "c");
  // Gets the Starts out of the way, so that the sequences compared below hold only what the test
  // sets off.
  Application::RunFrame(kFrame);
  log.Clear();

  parent->SetActive(false);
  EXPECT_THAT(log.calls, ElementsAre("p.OnDisable", "c.OnDisable"));
  EXPECT_FALSE(child->ActiveInHierarchy());
  parent->SetActive(true);
  log.Clear();

  Engine::Ref<GameObject> ref(child);
  // The child still takes part in the whole next frame: its Update and LateUpdate run, and
  // OnDisable and OnDestroy follow after them.
  GameObject::Destroy(child);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  Application::RunFrame(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_THAT(log.calls,
              ElementsAre("p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"));
}

TEST_F(LifecycleTest, TemplateBuildsTheWholeTreeBeforeAwake) {
  // Awake is held back until the lambda has returned, so the root's Awake can already find the
  // leaf. Outside such a build the root recorder would awake inside its own AddComponent, before
  // the leaf exists.
  GameObject* root = Engine::Instantiate([&](GameObject* parent) {
    auto* r = GameObject::Create("Root", parent);
    r->AddComponent<Recorder>(log, "root");
    auto* leaf = GameObject::Create("Leaf", r);
    leaf->AddComponent<Recorder>(log, "leaf");
    log.Add("built");
    return r;
  });
  EXPECT_EQ(root->FindChild("Leaf")->Name(), "Leaf");
  EXPECT_THAT(log.calls, ElementsAre("built", "root.Awake", "root.OnEnable", "leaf.Awake", "leaf.OnEnable"));
}

class Thrower : public Engine::Component {
 protected:
  // Throws on each Update. An escaped exception does not disable the component, which is why two
  // frames give a count of two.
  void Update() override { throw std::runtime_error("boom in Update"); }
};

TEST_F(LifecycleTest, ExceptionInOneCallbackIsLoggedAndTheFrameGoesOn) {
  // Created before the recorder, so its Update throws first and "r.Update" can only appear if the
  // frame goes on past the exception.
  GameObject::Create("T")->AddComponent<Thrower>();
  GameObject::Create("R")->AddComponent<Recorder>(log, "r");
  EXPECT_EQ(Engine::EscapedErrors::Count(), 0);
  Application::RunFrame(kFrame);
  Application::RunFrame(kFrame);
  EXPECT_TRUE(Engine::Log::Contains("boom in Update"));
  EXPECT_THAT(log.calls, testing::Contains("r.Update"));
  // Each escape is counted, for a watcher that must not miss one that the log hides.
  EXPECT_EQ(Engine::EscapedErrors::Count(), 2);
  EXPECT_EQ(Engine::EscapedErrors::Last(), "boom in Update");
}

class ThrowerOnDestroy : public Engine::Component {
 protected:
  void OnDestroy() override { throw std::runtime_error("boom in OnDestroy"); }
};

// A reset forgets the count, but a listener hears every escape, also those of the
// teardown that the reset itself runs.
TEST_F(LifecycleTest, TheListenerOfEscapedExceptionsHearsThoseOfAResetsTeardown) {
  std::vector<std::string> heard;
  Engine::EscapedErrors::SetListener([&](const std::string& what) { heard.push_back(what); });
  GameObject::Create("T")->AddComponent<ThrowerOnDestroy>();
  Application::RunFrame(kFrame);
  Application::Reset();
  // The listener survives resets and captures `heard` by reference, so it has to be taken out
  // before that vector goes out of scope. TearDown resets once more after the test body has ended.
  Engine::EscapedErrors::SetListener({});
  EXPECT_THAT(heard, ElementsAre("boom in OnDestroy"));
  // The exception escaped during the reset itself, and still the count reads 0 afterwards, while
  // the listener has kept it.
  EXPECT_EQ(Engine::EscapedErrors::Count(), 0);
}

// A recorder whose callbacks can be given extra work, to provoke the edge cases.
class Scripted : public Recorder {
 public:
  struct Hooks {
    // An empty function means no extra work, so a case names just the hooks it needs.
    std::function<void(Scripted&)> awake{}, enable{}, disable{}, start{}, update{}, lateUpdate{};
  };
  Scripted(CallLog& log, std::string tag, Hooks hooks) : Recorder(log, std::move(tag)), hooks_(std::move(hooks)) {}

 protected:
  // This and the overrides below log through Recorder first and run the hook second, so the
  // callback's own line stands ahead of whatever the hook sets off.
  void Awake() override {
    Recorder::Awake();
    Call(hooks_.awake);
  }
  void OnEnable() override {
    Recorder::OnEnable();
    Call(hooks_.enable);
  }
  void OnDisable() override {
    Recorder::OnDisable();
    Call(hooks_.disable);
  }
  void Start() override {
    Recorder::Start();
    Call(hooks_.start);
  }
  void Update() override {
    Recorder::Update();
    Call(hooks_.update);
  }
  void LateUpdate() override {
    Recorder::LateUpdate();
    Call(hooks_.lateUpdate);
  }

 private:
  void Call(const std::function<void(Scripted&)>& hook) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (hook) hook(*this);
  }
  Hooks hooks_;
};

// Never returns by itself: it logs one tick per frame until its owner's routines are stopped. The
// tag is taken by value because the coroutine lives on after the call, while the log is held by
// reference and has to outlive the routine.
Engine::Routine Ticking(CallLog& log, std::string tag) {
  for (;;) {
    co_await Engine::NextFrame();
    log.Add(tag + ".tick");
  }
}

TEST_F(LifecycleTest, DestroyedWhileBeingActivatedNeverStarts) {
  auto destroyObject = [](Scripted& s) { GameObject::Destroy(&s.gameObject()); };
  // Marks only the component, so its object and the sibling on it live on.
  auto destroySelf = [](Scripted& s) { GameObject::Destroy(&s); };
  struct Case {
    const char* name;
    Scripted::Hooks hooks;
    std::vector<std::string> expected;
  };
  // A doomed object still awakens and enables both components, yet neither gets a Start or Update,
  // and both are disabled before the first OnDestroy. When only the component is doomed, the
  // sibling runs a normal frame. Destroyed in Awake, "s" never gets OnEnable and therefore no
  // OnDisable either; destroyed in OnEnable, it gets the matching OnDisable.
  const std::vector<Case> cases = {
      {"object in Awake",
       {.awake = destroyObject},
       {"s.Awake", "s.OnEnable", "sib.Awake", "sib.OnEnable", "s.OnDisable", "sib.OnDisable", "s.OnDestroy",
        "sib.OnDestroy"}},
      {"object in OnEnable",
       {.enable = destroyObject},
       {"s.Awake", "s.OnEnable", "sib.Awake", "sib.OnEnable", "s.OnDisable", "sib.OnDisable", "s.OnDestroy",
        "sib.OnDestroy"}},
      {"component in Awake",
       {.awake = destroySelf},
       {"s.Awake", "sib.Awake", "sib.OnEnable", "sib.Start", "sib.Update", "sib.LateUpdate", "s.OnDestroy"}},
      {"component in OnEnable",
       {.enable = destroySelf},
       {"s.Awake", "s.OnEnable", "sib.Awake", "sib.OnEnable", "sib.Start", "sib.Update", "sib.LateUpdate",
        "s.OnDisable", "s.OnDestroy"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // Built outside a frame, as a scene load is: the destruction waits for the end of the next frame.
    auto* o = GameObject::Create(c.name);
    o->AddComponent<Scripted>(log, "s", c.hooks);
    o->AddComponent<Recorder>(log, "sib");
    Application::RunFrame(kFrame);
    EXPECT_THAT(log.calls, testing::ElementsAreArray(c.expected));
    // In the component cases the object itself is still there, with its sibling, and would log
    // into the next case.
    if (auto* left = GameObject::Find(c.name)) GameObject::Destroy(left);
    Application::RunFrame(kFrame);
  }
}

TEST_F(LifecycleTest, ActiveFlagToggledInsideACallbackLeavesAConsistentState) {
  // OnDisable turns its own object on again: every component runs on, and a routine that
  // the renewed OnEnable starts is not stopped by the deactivation it interrupted.
  bool reactivate = true;
  auto* o = GameObject::Create("Flip");
  auto* a =
      o->AddComponent<Scripted>(log, "a",
                                Scripted::Hooks{.enable = [&](Scripted& s) { s.StartCoroutine(Ticking(log, "a")); },
                                                .disable =
                                                    [&](Scripted& s) {
                                                      // The exchange lets this happen once. The Destroy
                                                      // further down disables the component again, and
                                                      // that time it must stay off.
                                                      if (std::exchange(reactivate, false))
                                                        s.gameObject().SetActive(true);
                                                    }});
  auto* b = o->AddComponent<Recorder>(log, "b");
  Application::RunFrame(kFrame);
  log.Clear();
  o->SetActive(false);
  // "b" logs nothing: the object is active again before the deactivation gets to it, so it was
  // never disabled.
  EXPECT_THAT(log.calls, ElementsAre("a.OnDisable", "a.OnEnable"));
  EXPECT_TRUE(o->ActiveSelf());
  EXPECT_TRUE(a->IsActiveAndEnabled());
  EXPECT_TRUE(b->IsActiveAndEnabled());
  log.Clear();
  Application::RunFrame(kFrame);
  // Updates go in enable order, and "a" was enabled again after "b".
  EXPECT_THAT(log.calls, ElementsAre("b.Update", "a.Update", "a.tick", "b.LateUpdate", "a.LateUpdate"));
  GameObject::Destroy(o);
  Application::RunFrame(kFrame);

  // OnEnable or Awake turns its object off: nothing below it stays enabled or runs.
  for (bool inAwake : {false, true}) {
    SCOPED_TRACE(inAwake ? "Awake" : "OnEnable");
    log.Clear();
    auto off = [](Scripted& s) { s.gameObject().SetActive(false); };
    auto* p = GameObject::Create("Off");
    auto* first =
        p->AddComponent<Scripted>(log, "p", inAwake ? Scripted::Hooks{.awake = off} : Scripted::Hooks{.enable = off});
    // Added below an object that is already off, so its recorder never awakens and "c" is missing
    // from both expected lists.
    auto* child = GameObject::Create("Child", p);
    auto* late = child->AddComponent<Recorder>(log, "c");
    Application::RunFrame(kFrame);
    EXPECT_FALSE(p->ActiveSelf());
    EXPECT_FALSE(first->IsActiveAndEnabled());
    EXPECT_FALSE(late->IsActiveAndEnabled());
    const std::vector<std::string> expected = inAwake
                                                  ? std::vector<std::string>{"p.Awake"}
                                                  : std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"};
    EXPECT_EQ(log.calls, expected);
    GameObject::Destroy(p);
    Application::RunFrame(kFrame);
  }
}

TEST_F(LifecycleTest, WhatTeardownCallbacksEnableOrAddDiesWithTheObject) {
  Recorder* sibling = nullptr;
  auto* o = GameObject::Create("Doomed");
  sibling = o->AddComponent<Recorder>(log, "sib");
  // Runs while the object is being torn down and tries three ways of bringing something to life:
  // enabling a sibling, adding a component and adding a child with one.
  o->AddComponent<Scripted>(log, "a", Scripted::Hooks{.disable = [&](Scripted& s) {
                              sibling->SetEnabled(true);
                              s.gameObject().AddComponent<Recorder>(log, "added");
                              GameObject::Create("Late", &s.gameObject())->AddComponent<Recorder>(log, "late");
                            }});
  Application::RunFrame(kFrame);
  // Disabled beforehand, so an OnEnable in the log could only come from the hook.
  sibling->SetEnabled(false);
  log.Clear();
  GameObject::Destroy(o);
  Application::RunFrame(kFrame);
  // The sibling gets OnDestroy but no OnEnable. "added" and "late" never awakened, so they leave
  // no line at all, not even an OnDestroy.
  EXPECT_THAT(log.calls, ElementsAre("a.Update", "a.LateUpdate", "a.OnDisable", "sib.OnDestroy", "a.OnDestroy"));
  log.Clear();
  // One more frame would show an Update or Start of anything that had outlived the object.
  Application::RunFrame(kFrame);
  EXPECT_TRUE(log.calls.empty());
}

TEST_F(LifecycleTest, RefReadsAsNoneOnceItsTargetIsGoneAndReachingThroughItNamesTheType) {
  auto* o = GameObject::Create("Holder");
  auto* recorder = o->AddComponent<Recorder>(log, "r");
  Engine::Ref<Recorder> ref(recorder);
  // The reference to the base type follows the same target, so it goes dead together with `ref`.
  Engine::Ref<Engine::Component> base = ref;
  EXPECT_EQ(base, recorder);
  GameObject::Destroy(recorder);
  EXPECT_TRUE(ref);  // gone only at the end of the frame
  Application::RunFrame(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(base);
  // A reference whose target is gone compares equal to one that was never set.
  EXPECT_EQ(ref, Engine::Ref<Recorder>());
  try {
    ref->tag();
    ADD_FAILURE() << "reaching through a dead reference did not throw";
  } catch (const Engine::MissingReferenceError& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("TestSupport::Recorder"));
  }
}

TEST_F(LifecycleTest, StartComesBeforeTheFirstUpdateWhereverTheComponentAppears) {
  // "n" is added (or enabled) once, at the place the case names; "end" closes each frame.
  CallLog seen;
  // Shares the tag "n" with the component that addOnce creates. No case uses both: where addOnce
  // runs, this one stays disabled and silent.
  Recorder* dormant = nullptr;
  bool done = false;
  auto addOnce = [&](Scripted&) {
    if (!std::exchange(done, true)) GameObject::Create("New")->AddComponent<Recorder>(seen, "n");
  };
  auto enableOnce = [&](Scripted&) {
    if (!std::exchange(done, true)) dormant->SetEnabled(true);
  };
  // Added in Update or LateUpdate, the component awakens on the spot, but the Starts of that frame
  // are over. Its first Start, Update and LateUpdate therefore come in the second frame, after the
  // first "end".
  const std::vector<std::string> nextFrame = {"n.Awake",  "n.OnEnable",   "end", "n.Start",
                                              "n.Update", "n.LateUpdate", "end"};
  struct Case {
    const char* name;
    Scripted::Hooks hooks;
    std::vector<std::string> expected;
  };
  // A component added during a Start still gets its own Start, and a full first frame, in the same
  // frame. One that is merely enabled has no Awake in its list, as it awoke when it was added.
  const std::vector<Case> cases = {
      {"in a Start",
       {.start = addOnce},
       {"n.Awake", "n.OnEnable", "n.Start", "n.Update", "n.LateUpdate", "end", "n.Update", "n.LateUpdate", "end"}},
      {"in an Update", {.update = addOnce}, nextFrame},
      {"in a LateUpdate", {.lateUpdate = addOnce}, nextFrame},
      {"enabled in an Update",
       {.update = enableOnce},
       {"n.OnEnable", "end", "n.Start", "n.Update", "n.LateUpdate", "end"}},
  };
  Application::SetHook(Engine::Phase::Render, "frame end", [&] { seen.Add("end"); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    done = false;
    auto* o = GameObject::Create(c.name);
    dormant = o->AddComponent<Recorder>(seen, "n");
    dormant->SetEnabled(false);
    // Drops the Awake, OnEnable and OnDisable that setting up the dormant component has just
    // logged.
    seen.Clear();
    o->AddComponent<Scripted>(log, "spawner", c.hooks);
    Application::RunFrame(kFrame);
    Application::RunFrame(kFrame);
    EXPECT_EQ(seen.calls, c.expected);
    GameObject::Destroy(o);
    // "New" is created without a parent, so destroying `o` does not take it along.
    if (auto* extra = GameObject::Find("New")) GameObject::Destroy(extra);
    Application::RunFrame(kFrame);
  }
  // The hook holds `seen` by reference and must go before that local does.
  Application::RemoveHook(Engine::Phase::Render, "frame end");
}

TEST_F(LifecycleTest, EachDestroyedComponentIsTornDownOnceWhateverIsDestroyedAlongsideIt) {
  struct Case {
    const char* name;
    std::function<void(GameObject& parent, GameObject& child)> destroy;
    std::vector<std::string> expected;
  };
  // Requests are carried out in the order they were made. Destroying the parent first covers the
  // child, so both are disabled before either OnDestroy. With the child first, its teardown is
  // complete before the parent's begins. The second request for something already covered adds no
  // further call.
  const std::vector<Case> cases = {
      {"parent, then child",
       [](GameObject& p, GameObject& c) {
         GameObject::Destroy(&p);
         GameObject::Destroy(&c);
       },
       {"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}},
      {"child, then parent",
       [](GameObject& p, GameObject& c) {
         GameObject::Destroy(&c);
         GameObject::Destroy(&p);
       },
       {"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}},
      {"component, then its object",
       [](GameObject&, GameObject& c) {
         GameObject::Destroy(c.GetComponent<Recorder>());
         GameObject::Destroy(&c);
       },
       {"c.OnDisable", "c.OnDestroy"}},
      {"object, then its component",
       [](GameObject&, GameObject& c) {
         GameObject::Destroy(&c);
         GameObject::Destroy(c.GetComponent<Recorder>());
       },
       {"c.OnDisable", "c.OnDestroy"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>(log, "p");
    auto* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>(log, "c");
    Application::RunFrame(kFrame);
    log.Clear();
    c.destroy(*parent, *child);
    Application::RunFrame(kFrame);
    // The suffix matches LateUpdate as well, so only the teardown calls remain.
    std::erase_if(log.calls, [](const std::string& call) { return call.ends_with("Update"); });
    EXPECT_EQ(log.calls, c.expected);
    // The last two cases destroy only the child or its component, so their parent has to be
    // cleared away before the next case.
    if (auto* left = GameObject::Find("P")) GameObject::Destroy(left);
    Application::RunFrame(kFrame);
    log.Clear();
  }

  // A destroyed component is gone from GetComponent at once; its siblings stay.
  auto* o = GameObject::Create("Pair");
  auto* doomed = o->AddComponent<Recorder>(log, "doomed");
  auto* kept = o->AddComponent<Recorder>(log, "kept");
  GameObject::Destroy(doomed);
  EXPECT_EQ(o->GetComponent<Recorder>(), kept);
  EXPECT_THAT(o->GetComponents<Recorder>(), ElementsAre(kept));
  Application::RunFrame(kFrame);
  // The doomed component is skipped by lookups from the moment of Destroy, and after the frame it
  // has left the component list too.
  EXPECT_EQ(o->Components().size(), 1u);
}

TEST_F(LifecycleTest, MovingAnObjectAcrossTheActiveBoundaryEnablesOrDisablesIt) {
  auto* on = GameObject::Create("On");
  auto* off = GameObject::Create("Off");
  off->SetActive(false);
  auto* mover = GameObject::Create("Mover", on);
  mover->AddComponent<Scripted>(log, "m",
                                Scripted::Hooks{.enable = [&](Scripted& s) { s.StartCoroutine(Ticking(log, "m")); }});
  auto* sleeper = GameObject::Create("Sleeper", off);
  sleeper->AddComponent<Recorder>(log, "s");
  Application::RunFrame(kFrame);
  log.Clear();

  // Moving below an inactive parent has the effect of a deactivation: OnDisable runs and the
  // routines stop, while the object itself lives on.
  mover->SetParent(off);
  sleeper->SetParent(on);  // never active before: it awakes now
  EXPECT_THAT(log.calls, ElementsAre("m.OnDisable", "s.Awake", "s.OnEnable"));
  log.Clear();
  Application::RunFrame(kFrame);
  EXPECT_THAT(log.calls, ElementsAre("s.Start", "s.Update", "s.LateUpdate"));  // no tick: its routine stopped

  log.Clear();
  mover->SetParent(nullptr);  // back to the scene root, active again
  // No second Awake: that comes once in a component's life, however often it is enabled.
  EXPECT_THAT(log.calls, ElementsAre("m.OnEnable"));
  EXPECT_TRUE(mover->ActiveInHierarchy());
}

TEST_F(LifecycleTest, ObjectTurnedOffByAnotherAwakeOfItsBuildAwakesWhenTurnedOn) {
  // The Awake hook captures this variable by reference. It is filled in before the hook runs,
  // because Awake waits until the builder has returned.
  GameObject* later = nullptr;
  Engine::Instantiate([&](GameObject* parent) {
    auto* root = GameObject::Create("Root", parent);
    root->AddComponent<Scripted>(log, "first", Scripted::Hooks{.awake = [&](Scripted&) { later->SetActive(false); }});
    later = GameObject::Create("Later", root);
    later->AddComponent<Recorder>(log, "later");
    GameObject::Create("Leaf", later)->AddComponent<Recorder>(log, "leaf");
    return root;
  });
  // The first Awake turned `later` off before its turn came, so neither it nor the leaf below it
  // has been awakened yet.
  EXPECT_THAT(log.calls, ElementsAre("first.Awake", "first.OnEnable"));
  log.Clear();
  later->SetActive(true);
  EXPECT_THAT(log.calls, ElementsAre("later.Awake", "later.OnEnable", "leaf.Awake", "leaf.OnEnable"));
}

TEST_F(LifecycleTest, UpdateListKeepsEveryEnabledComponentOnceAcrossItsCompaction) {
  // Enough components disabled to leave the list mostly holes, which it then compacts.
  std::vector<Recorder*> all;
  auto* o = GameObject::Create("Many");
  for (int i = 0; i < 200; ++i) all.push_back(o->AddComponent<Recorder>(log, std::to_string(i)));
  // Keeps the 50 multiples of four and disables the other 150.
  for (int i = 0; i < 200; ++i)
    if (i % 4 != 0) all[static_cast<std::size_t>(i)]->SetEnabled(false);
  Application::RunFrame(kFrame);
  all[8]->SetEnabled(false);  // its slot moved in the compaction; removing it must not hit another
  // Enabling puts a component at the end of the update order and does not give it back its old
  // place between 0 and 4.
  all[3]->SetEnabled(true);
  log.Clear();
  Application::RunFrame(kFrame);
  std::vector<std::string> updated;
  // The dot keeps LateUpdate lines out. The part before it is the tag, so "12.Update" gives "12".
  for (const auto& call : log.calls)
    if (call.ends_with(".Update")) updated.push_back(call.substr(0, call.find('.')));
  std::vector<std::string> expected;
  for (int i = 0; i < 200; i += 4)
    if (i != 8) expected.push_back(std::to_string(i));
  expected.push_back("3");  // enabled last, so updated last
  EXPECT_EQ(updated, expected);
}

}  // namespace
