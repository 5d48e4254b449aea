// Operations on lists: shuffle, random pick and pop, pop from the end or an index, and
// lookups and orders of named objects (scene objects, components, clips: anything with a
// Name(), held by pointer or by value). Random numbers come from the engine's generator.
// An empty list fails with a message that says what was asked of it.
#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Tarnvale {

class ListExtensions {
 public:
  // For i from 0 to count - 2, swaps element i with a uniform pick among i..count-1.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    if (list.empty()) throw std::runtime_error("The list to shuffle is empty.");
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) {
      const int j = Engine::Random::Range(i, count);
      std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
    return list;
  }

  template <class T>
  static const T& PickRandom(const std::vector<T>& list) {
    if (list.empty()) throw std::runtime_error("The list where to pick a random element is empty.");
    return list[RandomIndex(list)];
  }

  template <class T>
  static T PopRandom(std::vector<T>& list) {
    if (list.empty()) throw std::runtime_error("The list where to pop a random element is empty.");
    return Take(list, RandomIndex(list));
  }

  template <class T>
  static T Pop(std::vector<T>& list) {
    if (list.empty()) throw std::runtime_error("The list where to pop the last element is empty.");
    return Take(list, list.size() - 1);
  }

  // Throws std::out_of_range for an index outside the list.
  template <class T>
  static T PopAt(std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
      throw std::out_of_range("The list doesn't have " + std::to_string(index) + " index element to pop.");
    return Take(list, static_cast<std::size_t>(index));
  }

  // Each object by its name; two objects of one name throw std::invalid_argument.
  template <class T>
  static std::map<std::string, T> CreateDictionaryByNames(const std::vector<T>& objects) {
    std::map<std::string, T> byName;
    for (const T& o : objects)
      if (!byName.emplace(NameOf(o), o).second)
        throw std::invalid_argument("Two objects of the list are named " + NameOf(o) + ".");
    return byName;
  }

  template <class T>
  static const T& GetObjectByName(const std::vector<T>& objects, const std::string& name) {
    for (const T& o : objects)
      if (NameOf(o) == name) return o;
    throw std::runtime_error("No " + name + " object found.");
  }

  // By world z, ascending; equal depths keep their order.
  template <class T>
  static std::vector<T> OrderByZ(std::vector<T> objects) {
    std::stable_sort(objects.begin(), objects.end(), [](const T& a, const T& b) { return WorldZ(a) < WorldZ(b); });
    return objects;
  }

  // By name, in the order of the characters' codes; equal names keep their order.
  template <class T>
  static std::vector<T> OrderByName(std::vector<T> objects) {
    std::stable_sort(objects.begin(), objects.end(), [](const T& a, const T& b) { return NameOf(a) < NameOf(b); });
    return objects;
  }

 private:
  template <class T>
  static std::size_t RandomIndex(const std::vector<T>& list) {
    return static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())));
  }

  template <class T>
  static T Take(std::vector<T>& list, std::size_t index) {
    T element = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return element;
  }

  template <class T>
  static std::string NameOf(const T& o) {
    if constexpr (requires { o->Name(); })
      return o->Name();
    else
      return o.Name();
  }

  template <class T>
  static float WorldZ(const T& o) {
    if constexpr (requires { o->WorldPosition(); })
      return o->WorldPosition().z;
    else
      return o->gameObject().WorldPosition().z;
  }
};

}  // namespace Tarnvale
