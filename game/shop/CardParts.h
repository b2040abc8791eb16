#pragma once
// The pieces the fighter panel and the weapon card share: a price row with its coin, and the
// arrow buttons that step through the fighters or the weapons.
#include <glm/glm.hpp>

#include "engine/script/Name.h"

namespace engine {
class Label;
class SceneObject;
class World;
}  // namespace engine

namespace shop {

// The coin and the price label the buy button reads.
engine::Label& priceRow(engine::World& world, engine::SceneObject* parent, glm::vec2 centre,
                        int price);
// An arrow button sending `op` to `target`; `left` turns the arrow round.
void arrow(engine::World& world, engine::SceneObject* parent, const char* name, glm::vec2 at,
           bool left, engine::SceneObject* target, engine::Name op);

}  // namespace shop
