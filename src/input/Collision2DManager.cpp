/*
 * Raises the scene-wide collision and trigger events and logs each report in development builds.
 * Collision2DScript calls the four methods with its own object first and what it met second. The
 * event goes out before the line is written, so anything a listener logs during the event stands
 * above the report's own line.
 */
#include "input/Collision2DManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/world/Collider2D.h"

namespace Tarnvale {
namespace {

// The caller has already built the text, so the check here decides only whether it is written.
void DevLog(const std::string& line) {
  if (Engine::Platform::IsDevelopmentBuild()) Engine::Log::Write(line);
}

// A null object or collider is logged as "null", so the log line can be put together without a
// check at each call.
std::string NameOf(const Engine::GameObject* o) { return o ? o->Name() : std::string("null"); }
std::string NameOf(const Engine::Collider2D* c) { return c ? c->Name() : std::string("null"); }

}  // namespace

Engine::StaticEvent<Engine::GameObject*, const Engine::Collision2D&> Collision2DManager::CollisionStarted;
Engine::StaticEvent<Engine::GameObject*, const Engine::Collision2D&> Collision2DManager::CollisionEnded;
Engine::StaticEvent<Engine::GameObject*, Engine::Collider2D*> Collision2DManager::TriggerStarted;
Engine::StaticEvent<Engine::GameObject*, Engine::Collider2D*> Collision2DManager::TriggerEnded;

// The second name comes from the collision's own object reference: for objects named Ball and Wall
// the line reads "COLLISION: <Ball> starts collide with <Wall>."
void Collision2DManager::StartCollide(Engine::GameObject* object, const Engine::Collision2D& collision) {
  CollisionStarted.Raise(object, collision);
  DevLog("COLLISION: <" + NameOf(object) + "> starts collide with <" + NameOf(collision.gameObject.Get()) + ">.");
}

void Collision2DManager::EndCollide(Engine::GameObject* object, const Engine::Collision2D& collision) {
  CollisionEnded.Raise(object, collision);
  DevLog("COLLISION: <" + NameOf(object) + "> ends collide with <" + NameOf(collision.gameObject.Get()) + ">.");
}

void Collision2DManager::StartTrigger(Engine::GameObject* object, Engine::Collider2D* collider) {
  TriggerStarted.Raise(object, collider);
  DevLog("COLLISION: <" + NameOf(object) + "> enters in trigger area <" + NameOf(collider) + ">.");
}

void Collision2DManager::EndTrigger(Engine::GameObject* object, Engine::Collider2D* collider) {
  TriggerEnded.Raise(object, collider);
  DevLog("COLLISION: <" + NameOf(object) + "> exits from trigger area <" + NameOf(collider) + ">.");
}

}  // namespace Tarnvale
