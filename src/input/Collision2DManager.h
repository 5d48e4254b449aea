// Collision2DManager: the scene-wide notices of the 2D collision reporters, each with
// the reporting object, and their development-build diagnostic lines. Static.
#pragma once

#include "engine/core/Event.h"
#include "engine/world/Collision2D.h"

namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine

namespace Tarnvale {

class Collision2DManager {
 public:
  static Engine::StaticEvent<Engine::GameObject*, const Engine::Collision2D&> CollisionStarted;
  static Engine::StaticEvent<Engine::GameObject*, const Engine::Collision2D&> CollisionEnded;
  static Engine::StaticEvent<Engine::GameObject*, Engine::Collider2D*> TriggerStarted;
  static Engine::StaticEvent<Engine::GameObject*, Engine::Collider2D*> TriggerEnded;

  // Each raises its event, then writes its line.
  static void StartCollide(Engine::GameObject* object, const Engine::Collision2D& collision);
  static void EndCollide(Engine::GameObject* object, const Engine::Collision2D& collision);
  static void StartTrigger(Engine::GameObject* object, Engine::Collider2D* collider);
  static void EndTrigger(Engine::GameObject* object, Engine::Collider2D* collider);
};

}  // namespace Tarnvale
