/*
 * Turns a blow into its effects in one call: the count goes up, then sound, debris and item
 * follow, each skipped when its name is empty, and the object is destroyed last.
 */
#include "arena/BreakableObject.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "sound/GlobalAudioPlayer.h"

namespace {
constexpr float kItemUpSpeed = 8.0f;
}

void BreakableObject::awake() {
    object().setLayer(engine::Layers::index("DestroyableObject"));
}

void BreakableObject::Hit(DamageObject& d) {
    ++timesStruck_;
    const glm::vec3 here = transform().position();
    if (!hitSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(hitSFX, here);
    engine::Resources& resources = world().system<engine::Resources>();
    if (!destroyedGO.empty()) {
        glm::quat rotation(1, 0, 0, 0);
        // An attacker at x 3 and a prop at x 5 give s = -1, hence a half turn about y; an attacker
        // at 7, or level at 5, leaves the debris unturned.
        if (orientToImpactDir && d.inflictor) {
            // The debris falls away from the side the blow came from.
            const float s = d.inflictor->transform().position().x - here.x >= 0.0f ? 1.0f : -1.0f;
            // Looking along the world's forward axis times s: as is, or turned half round.
            if (s < 0.0f) rotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
        }
        resources.spawn(destroyedGO, here, rotation);
    }
    // The draw is made only when an item is named, and anew on each hit, so a prop that survives
    // can drop again.
    if (!spawnItem.empty() && engine::Random::range(0, 100) < spawnChance) {
        if (engine::SceneObject* item = resources.spawn(spawnItem, here, glm::quat(1, 0, 0, 0))) {
            if (auto* body = item->getComponent<engine::Rigidbody>())
                body->setVelocity({0.0f, kItemUpSpeed, 0.0f});
        }
    }
    if (destroyOnHit) world().destroy(&object());
}

void BreakableObject::bindOperations(engine::Operations<BreakableObject>& ops) {
    ops.field<&BreakableObject::timesStruck_>("timesStruck");
}
