/*
 * Fetches the physics system through the current world on every call.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"

namespace engine {

PhysicsWorld& Physics::world() {
    return World::current()->system<PhysicsWorld>();
}

}  // namespace engine
