// How many active objects of the active scene carry a name. A script finds an object by
// its name, so each name it may use must be on one active object only.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace TestSupport {

inline int ActiveObjectsNamed(const Engine::GameObject& object, const std::string& name) {
  if (!object.ActiveInHierarchy()) return 0;
  int count = object.Name() == name;
  for (int i = 0; i < object.ChildCount(); ++i) count += ActiveObjectsNamed(*object.Child(i), name);
  return count;
}

inline int ActiveObjectsNamed(const std::string& name) {
  int count = 0;
  for (Engine::GameObject* root : Engine::Scenes::ActiveScene().RootObjects()) count += ActiveObjectsNamed(*root, name);
  return count;
}

}  // namespace TestSupport
