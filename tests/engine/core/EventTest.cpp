/*
 * Checks in which order an event calls its handlers, and what a raise does when handlers are
 * added, removed or raised again while it runs. The tests subscribe lambdas that append to a local
 * list or bump a counter, raise the event and compare the record. Subscription handles stay in
 * variables for as long as their handler is wanted. Events at namespace scope outlive a single
 * test, so their handlers are cleared through Application::Reset.
 */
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
  // Both handles are declared ahead of the first handler, which captures them by reference and
  // runs only once `second` has been filled in below.
  Engine::Subscription second;
  Engine::Subscription late;
  auto first = event.Subscribe([&] {
    calls.push_back("first");
    second.Unsubscribe();
    // Without the check the second raise would subscribe again and replace the handle in `late`.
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
    // Subscribed again and left active, so that the handle outlives the event it belongs to.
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

TEST(EventTest, NestedRaiseRunsEveryHandlerAndItsRemovalsHoldForTheOuterRaise) {
  Engine::Event<int> event;
  std::vector<std::string> calls;
  Engine::Subscription last;
  auto first = event.Subscribe([&](int depth) {
    calls.push_back("first" + std::to_string(depth));
    // Only depth 0 raises again, so the nesting stops at one level.
    if (depth == 0) event.Raise(1);
  });
  auto second = event.Subscribe([&](int depth) { calls.push_back("second" + std::to_string(depth)); });
  last = event.Subscribe([&](int depth) {
    calls.push_back("last" + std::to_string(depth));
    last.Unsubscribe();
  });
  event.Raise(0);
  // "last" removed itself in the inner raise, so the outer raise skips it.
  EXPECT_THAT(calls, ElementsAre("first0", "first1", "second1", "last1", "second0"));
}

TEST(EventTest, ResetOutlivesAClassLevelEventThatHasEnded) {
  {
    Engine::StaticEvent<> shortLived;  // as a test-local one would be
    // Declared after the event, so this handle goes first when the scope ends.
    auto s = shortLived.Subscribe([] {});
  }
  int calls = 0;
  auto s = classLevelEvent.Subscribe([&] { ++calls; });
  Engine::Application::Reset();
  classLevelEvent.Raise();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(s.Active());
}

Engine::StaticEvent<int> classLevelCount;

TEST(EventTest, SubscriptionsDropEverythingTheyHoldEvenAcrossAReset) {
  Engine::Event<> instanceEvent;
  Engine::Event<> other;
  std::vector<std::string> calls;
  {
    Engine::Subscriptions subs;
    subs.Add(instanceEvent, [&] { calls.push_back("instance"); });
    subs.Add(classLevelCount, [&](int n) { calls.push_back("class" + std::to_string(n)); });
    // A handler of one event may drop the subscriptions to another while it is raised.
    subs.Add(other.Subscribe([&] {
      calls.push_back("other");
      // Drops all three subscriptions, including the one whose handler is running, so the two
      // raises that follow find no handler and both counts read 0.
      subs.Clear();
    }));
    EXPECT_EQ(subs.Count(), 3u);
    other.Raise();
    instanceEvent.Raise();
    classLevelCount.Raise(1);
    EXPECT_THAT(calls, ElementsAre("other"));
    EXPECT_EQ(instanceEvent.HandlerCount(), 0u);
    EXPECT_EQ(other.HandlerCount(), 0u);

    subs.Add(instanceEvent, [&] { calls.push_back("instance"); });
    subs.Add(classLevelCount, [&](int n) { calls.push_back("class" + std::to_string(n)); });
    Engine::Application::Reset();  // the class-level event loses its handler; the held subscription stays harmless
    classLevelCount.Raise(2);
    instanceEvent.Raise();
  }  // leaving the scope drops the instance subscription
  instanceEvent.Raise();
  auto again = classLevelCount.Subscribe([&](int n) { calls.push_back("class" + std::to_string(n)); });
  classLevelCount.Raise(3);
  // "instance" comes from the raise inside the scope. The one after it adds nothing, and "class2"
  // is missing because the reset came before Raise(2).
  EXPECT_THAT(calls, ElementsAre("other", "instance", "class3"));
}

}  // namespace
