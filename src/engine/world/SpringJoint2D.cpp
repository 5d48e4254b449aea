/*
 * Keeps the joint registered with the physics world while it is enabled.
 */
#include "engine/world/SpringJoint2D.h"

#include "engine/world/Physics2D.h"

namespace Engine {

void SpringJoint2D::OnEnable() { Physics2D::Add(*this); }
void SpringJoint2D::OnDisable() { Physics2D::Remove(*this); }

}  // namespace Engine
