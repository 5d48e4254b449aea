/*
 * Passes each 2D physics callback on twice: as the component's own event, whose listeners already
 * know the object, and then through Collision2DManager with this object added, so that scene-wide
 * listeners can tell who reported.
 */
#include "input/Collision2DScript.h"

#include "engine/core/GameObject.h"
#include "input/Collision2DManager.h"

namespace Tarnvale {

void Collision2DScript::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  CollisionStarted.Raise(collision);
  Collision2DManager::StartCollide(&gameObject(), collision);
}

void Collision2DScript::OnCollisionExit2D(const Engine::Collision2D& collision) {
  CollisionEnded.Raise(collision);
  Collision2DManager::EndCollide(&gameObject(), collision);
}

// The reference becomes a pointer for the events, so the collider sent from here is never null.
void Collision2DScript::OnTriggerEnter2D(Engine::Collider2D& other) {
  TriggerStarted.Raise(&other);
  Collision2DManager::StartTrigger(&gameObject(), &other);
}

void Collision2DScript::OnTriggerExit2D(Engine::Collider2D& other) {
  TriggerEnded.Raise(&other);
  Collision2DManager::EndTrigger(&gameObject(), &other);
}

}  // namespace Tarnvale
