#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Event.h"

using testing::ElementsAre;

namespace {

TEST(EventTest, HandlersRunInSubscriptionOrder) {
  Engine::Event<int> event;
  std::vector<std::string> calls;
  auto a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  auto b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.Raise(7);
  EXPECT_THAT(calls, ElementsAre("a7", "b7"));
}

TEST(EventTest, HandlerRemovedDuringRaiseIsNotCalledButAddedOneWaitsForTheNextRaise) {
  Engine::Event<> event;
  std::vector<std::string> calls;
  Engine::Subscription second;
  Engine::Subscription late;
  auto first = event.Subscribe([&] {
    calls.push_back("first");
    second.Unsubscribe();
    if (!late.Active()) late = event.Subscribe([&] { calls.push_back("late"); });
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  event.Raise();
  EXPECT_THAT(calls, ElementsAre("first"));
  event.Raise();
  EXPECT_THAT(calls, ElementsAre("first", "first", "late"));
}

TEST(EventTest, UnsubscribeIsIdempotentAndSurvivesTheEvent) {
  Engine::Subscription s;
  {
    Engine::Event<> event;
    s = event.Subscribe([] {});
    EXPECT_EQ(event.HandlerCount(), 1u);
    s.Unsubscribe();
    s.Unsubscribe();
    EXPECT_EQ(event.HandlerCount(), 0u);
    s = event.Subscribe([] {});
  }
  s.Unsubscribe();  // the event is gone: nothing happens
  EXPECT_FALSE(s.Active());
}

Engine::StaticEvent<> classLevelEvent;

TEST(EventTest, ResetClearsClassLevelEvents) {
  int calls = 0;
  auto s = classLevelEvent.Subscribe([&] { ++calls; });
  Engine::Application::Reset();
  classLevelEvent.Raise();
  EXPECT_EQ(calls, 0);
}

TEST(EventTest, ResetOutlivesAClassLevelEventThatHasEnded) {
  {
    Engine::StaticEvent<> shortLived;  // as a test-local one would be
    auto s = shortLived.Subscribe([] {});
  }
  int calls = 0;
  auto s = classLevelEvent.Subscribe([&] { ++calls; });
  Engine::Application::Reset();
  classLevelEvent.Raise();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(s.Active());
}

}  // namespace
