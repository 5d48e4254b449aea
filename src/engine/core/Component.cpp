/*
 * Ties a component to its owner, and hands enabling to Lifecycle and coroutines to Routines.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform; }
const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again does nothing, so callbacks are not repeated. The flag changes
  // before Lifecycle is called, which therefore sees the new value.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled)
    Lifecycle::Activate(*this);
  else
    Lifecycle::Deactivate(*this, false);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (destroyed_ || !owner_ || !owner_->ActiveInHierarchy()) {
    Log::Write("Coroutine couldn't be started because the game object '" + (owner_ ? owner_->Name() : std::string()) +
               "' is inactive!");
    return {};
  }
  return Routines::Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) {
  Routines::Stop(handle);
  // Empties the caller's own handle, so it no longer refers to the stopped routine.
  handle = {};
}

void Component::StopAllCoroutines() { Routines::StopAllOf(this); }

}  // namespace Engine
