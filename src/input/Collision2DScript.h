// Collision2DScript: reports the 2D collisions of its object, and what enters and leaves
// its trigger area, through its own events and then the scene-wide Collision2DManager.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/world/Collision2D.h"
#include "engine/world/Collision2DHandler.h"

namespace Tarnvale {

class Collision2DScript : public Engine::Component, public Engine::Collision2DHandler {
 public:
  Engine::Event<const Engine::Collision2D&> CollisionStarted;
  Engine::Event<const Engine::Collision2D&> CollisionEnded;
  Engine::Event<Engine::Collider2D*> TriggerStarted;
  Engine::Event<Engine::Collider2D*> TriggerEnded;

  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
  void OnCollisionExit2D(const Engine::Collision2D& collision) override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void OnTriggerExit2D(Engine::Collider2D& other) override;
};

}  // namespace Tarnvale
