// The frame loop calls no empty Update or LateUpdate of Component, and every one that a
// component class has, however it is declared.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

using Engine::GameObject;
using testing::ElementsAre;

namespace {

constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;

// Shared by all the components here and kept between tests, so each test clears it first.
std::vector<std::string> calls;

class Plain : public Engine::Component {};

class Protected : public Engine::Component {
 protected:
  void Update() override { calls.push_back("Protected.Update"); }
};

// Both overrides are private, so code outside the class cannot name them to see whether they
// exist.
class Private : public Engine::Component {
  void Update() override { calls.push_back("Private.Update"); }
  void LateUpdate() override { calls.push_back("Private.LateUpdate"); }
};

// Has no body of its own and logs as Protected.Update.
class Inherited : public Protected {};

// A final class cannot be derived from, so its protected Update cannot be reached through a
// subclass either.
class Final final : public Engine::Component {
 protected:
  void Update() override { calls.push_back("Final.Update"); }
};

class LateOnly : public Engine::Component {
 public:
  explicit LateOnly(std::string n) : name(std::move(n)) {}
  std::string name;

 protected:
  void LateUpdate() override { calls.push_back(name + ".LateUpdate"); }
};

// Only a class known to have neither override may be skipped. A wrong "no" would silently lose its
// updates, while a wrong "yes" costs just an empty call.
static_assert(!Engine::detail::HasOwnUpdate<Plain>() && !Engine::detail::HasOwnLateUpdate<Plain>());
static_assert(Engine::detail::HasOwnUpdate<Protected>() && !Engine::detail::HasOwnLateUpdate<Protected>());
static_assert(Engine::detail::HasOwnUpdate<Inherited>());
static_assert(!Engine::detail::HasOwnUpdate<LateOnly>() && Engine::detail::HasOwnLateUpdate<LateOnly>());
// What cannot be told counts as having one.
static_assert(Engine::detail::HasOwnUpdate<Private>() && Engine::detail::HasOwnUpdate<Final>());

TEST(UpdateCallsTest, EveryClassWithItsOwnUpdateIsCalledInEnableOrder) {
  Engine::Application::Reset();
  calls.clear();
  auto* o = GameObject::Create("O");
  o->AddComponent<Plain>();
  o->AddComponent<Private>();
  o->AddComponent<Inherited>();
  o->AddComponent<Plain>();
  o->AddComponent<Final>();
  o->AddComponent<LateOnly>("late");
  o->AddComponent<Protected>();
  Engine::Application::RunFrame(kFrame);
  // The first Protected.Update comes from Inherited, the second from Protected itself. The two
  // Plain components add nothing, and the late updates follow after all the updates.
  EXPECT_THAT(calls, ElementsAre("Private.Update", "Protected.Update", "Final.Update", "Protected.Update",
                                 "Private.LateUpdate", "late.LateUpdate"));
  Engine::Application::Reset();
}

TEST(UpdateCallsTest, TheLoopPicksUpAgainWhenAComponentWithAnUpdateComesBack) {
  Engine::Application::Reset();
  calls.clear();
  auto* o = GameObject::Create("O");
  o->AddComponent<Plain>();
  auto* only = o->AddComponent<Protected>();
  only->SetEnabled(false);
  Engine::Application::RunFrame(kFrame);
  EXPECT_TRUE(calls.empty());

  only->SetEnabled(true);
  Engine::Application::RunFrame(kFrame);
  o->SetActive(false);
  Engine::Application::RunFrame(kFrame);
  o->SetActive(true);
  o->AddComponent<LateOnly>("late");
  Engine::Application::RunFrame(kFrame);
  // Takes effect at the end of the next frame, so the component is updated once more.
  GameObject::Destroy(only);
  Engine::Application::RunFrame(kFrame);
  Engine::Application::RunFrame(kFrame);
  // By frame: disabled, nothing; enabled, one Update; object inactive, nothing; active again with
  // LateOnly, one of each; destroy pending, one of each; destroyed, LateUpdate alone.
  EXPECT_THAT(calls, ElementsAre("Protected.Update", "Protected.Update", "late.LateUpdate", "Protected.Update",
                                 "late.LateUpdate", "late.LateUpdate"));
  Engine::Application::Reset();
}

}  // namespace
