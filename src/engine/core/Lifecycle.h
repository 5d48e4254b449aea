// Internal: the bookkeeping behind the component lifecycle (who gets Start, Update and
// LateUpdate, the deferred destruction queue and build scopes). Used by GameObject,
// Component, Scenes and the frame loop; the app never calls it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace Engine {

class Lifecycle {
 public:
  // Component became (in)active through its object or its enabled flag.
  static void Activate(Component& c);
  static void Deactivate(Component& c, bool stopRoutines);
  static void HierarchyActivated(GameObject& root);
  static void HierarchyDeactivated(GameObject& root);

  static void Added(Component& c);
  static void BeginBuild();
  static void EndBuild();

  static void QueueDestroy(GameObject& o);
  static void QueueDestroy(Component& c);
  // Destroys at once: OnDisable, routines stopped, OnDestroy, then removal.
  static std::shared_ptr<GameObject> DestroyNow(GameObject& o);

  static void RunStart();
  static void RunUpdate();
  static void RunLateUpdate();
  static void RunDestroyQueue();
  static void Reset();

  // Runs fn; an exception that escapes it is written to the log and the frame goes on.
  template <class F>
  static void Guard(F&& fn);
};

void LogEscapedException(const std::exception& e);
void LogUnknownException();

template <class F>
void Lifecycle::Guard(F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogEscapedException(e);
  } catch (...) {
    LogUnknownException();
  }
}

}  // namespace Engine
