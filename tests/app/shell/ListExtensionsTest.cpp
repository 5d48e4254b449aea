/*
 * Tests the list helpers that shuffle, pick, pop, look up and sort, with the exact messages of
 * their failures. Shuffle is compared with swaps made by hand from the same seed, while PickRandom
 * is judged by counting many picks. The pops change the list they are given, so the checks after
 * them depend on the order of the calls. Lookups and sorting see the list passed in, not the
 * scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/Random.h"
#include "shell/ListExtensions.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(ListExtensions, EmptyListsAndBadIndicesFailWithTheirOwnMessage) {
  struct Case {
    std::string operation;
    std::function<void(std::vector<int>&)> call;
    std::string message;
  };
  const Case cases[] = {
      {"Shuffle", [](auto& l) { ListExtensions::Shuffle(l); }, "The list to shuffle is empty."},
      {"PickRandom", [](auto& l) { ListExtensions::PickRandom(l); },
       "The list where to pick a random element is empty."},
      {"PopRandom", [](auto& l) { ListExtensions::PopRandom(l); }, "The list where to pop a random element is empty."},
      {"Pop", [](auto& l) { ListExtensions::Pop(l); }, "The list where to pop the last element is empty."},
      {"PopAt", [](auto& l) { ListExtensions::PopAt(l, 0); }, "The list doesn't have 0 index element to pop."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    std::vector<int> empty;
    try {
      c.call(empty);
      // Reached only when the call did not throw. It records the failure and lets the loop go on
      // to the next operation.
      ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
      // The std::string on one side makes this compare characters and not pointers.
      EXPECT_EQ(e.what(), c.message);
    }
  }

  std::vector<int> three{1, 2, 3};
  // In a list of three, 3 is the first index past the end. For -1 the message must show the index
  // as it was given, not turned into a huge unsigned number.
  for (int index : {3, 7, -1}) {
    SCOPED_TRACE(index);
    try {
      ListExtensions::PopAt(three, index);
      ADD_FAILURE() << "no failure";
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(e.what(), "The list doesn't have " + std::to_string(index) + " index element to pop.");
    }
  }
  // A refused pop leaves the list as it was.
  EXPECT_THAT(three, ElementsAre(1, 2, 3));
}

TEST(ListExtensions, PopsTakeTheirElementOut) {
  std::vector<std::string> list{"a", "b", "c", "d"};
  EXPECT_EQ(ListExtensions::Pop(list), "d");
  EXPECT_EQ(ListExtensions::PopAt(list, 0), "a");
  EXPECT_THAT(list, ElementsAre("b", "c"));
  // Either element may come out, so the checks below hold for both results: one is left, and it is
  // not the one returned.
  const std::string popped = ListExtensions::PopRandom(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NE(list.front(), popped);
  EXPECT_TRUE(popped == "b" || popped == "c");
}

TEST(ListExtensions, ShuffleSwapsEachPlaceWithOneAtOrAfterItUsingTheEngineGenerator) {
  Engine::Headless::Harness harness;
  std::vector<int> one{42};
  EXPECT_THAT(ListExtensions::Shuffle(one), ElementsAre(42));

  // The same picks, made by hand from a generator in the same state.
  Engine::Random::InitState(7);
  std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
  // Place i swaps with one from i to 7, as the upper bound 8 is left out; place 7 could only meet
  // itself and needs no draw. Picking from i on, and not from 0, makes all orders equally likely.
  for (int i = 0; i < 7; ++i) std::swap(expected[i], expected[Engine::Random::Range(i, 8)]);
  Engine::Random::InitState(7);
  std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
  std::vector<int>& returned = ListExtensions::Shuffle(list);
  // The same list comes back by reference, not a shuffled copy.
  EXPECT_EQ(&returned, &list);
  EXPECT_EQ(list, expected);
  EXPECT_THAT(list, UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST(ListExtensions, RandomPicksCoverEveryIndexEvenly) {
  Engine::Headless::Harness harness;
  const std::vector<char> list{'a', 'b', 'c', 'd'};
  std::map<char, int> seen;
  for (int i = 0; i < 4000; ++i) ++seen[ListExtensions::PickRandom(list)];
  ASSERT_EQ(seen.size(), 4u);
  // 4000 picks over 4 elements average 1000 each with a standard deviation of about 27, so a
  // margin of 150 lets chance pass and still catches a lopsided pick.
  for (const auto& [element, count] : seen) EXPECT_NEAR(count, 1000, 150) << element;
}

TEST(ListExtensions, NamedObjectsByNameAndInOrder) {
  Engine::Headless::Harness harness;
  GameObject* far = GameObject::Create("Far");
  far->transform.localPosition = {0, 0, 5};
  GameObject* holder = GameObject::Create("Holder");
  holder->transform.localPosition = {0, 0, -4};
  GameObject* near = GameObject::Create("Near", holder);  // world z -3 through its parent
  near->transform.localPosition = {0, 0, 1};
  GameObject* middle = GameObject::Create("Middle");
  // The holder is left out on purpose: it exists in the scene, yet looking it up below must fail.
  const std::vector<GameObject*> objects{far, near, middle};

  const auto byName = ListExtensions::CreateDictionaryByNames(objects);
  EXPECT_EQ(byName.at("Near"), near);
  EXPECT_EQ(byName.size(), 3u);
  EXPECT_EQ(ListExtensions::GetObjectByName(objects, "Middle"), middle);
  try {
    ListExtensions::GetObjectByName(objects, "Holder");
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "No Holder object found.");
  }
  // A repeated name is refused; neither entry silently replaces the other.
  EXPECT_THROW(ListExtensions::CreateDictionaryByNames(std::vector<GameObject*>{far, far}), std::invalid_argument);

  // Sorted by world z: near is at -4 + 1 = -3. By its local z of 1 it would come after middle.
  EXPECT_THAT(ListExtensions::OrderByZ(objects), ElementsAre(near, middle, far));
  EXPECT_THAT(ListExtensions::OrderByName(objects), ElementsAre(far, middle, near));

  // Anything with a name will do, such as the clips of a folder.
  std::vector<std::shared_ptr<Engine::AudioClip>> clips{
      std::make_shared<Engine::AudioClip>(Engine::AudioClip::Silent("roar", 0.1)),
      std::make_shared<Engine::AudioClip>(Engine::AudioClip::Silent("click", 0.1))};
  // The dictionary holds the same shared pointer as the list, so the clip is not copied.
  EXPECT_EQ(ListExtensions::CreateDictionaryByNames(clips).at("click"), clips[1]);
}

}  // namespace
}  // namespace Tarnvale
