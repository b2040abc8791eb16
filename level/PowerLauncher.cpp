/*
 * Launch() spawns the effect template at the point placeFor() picks, adjusts collisions for
 * projectiles, then messages the HUD to start the button's cool-down. A missing template ends it
 * before any of this, so the button does not start recharging for nothing.
 */
#include "level/PowerLauncher.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"

void PowerLauncher::bindOperations(engine::Operations<PowerLauncher>& ops) {
    ops.bind<&PowerLauncher::Launch>(Op::Launch);
}

glm::vec3 PowerLauncher::placeFor(const engine::SceneObject* player) const {
    switch (placement) {
        case Placement::InPlace:
        case Placement::Projectile:
            return transform().position() + transform().forward() * kAhead;
        case Placement::AtMarker:
            if (marker) return marker->transform().position();
            // With no marker set, the power is placed relative to the player instead.
            [[fallthrough]];
        case Placement::AheadOfPlayer:
            break;
    }
    // Ahead means towards negative x: a player at x = 12 gets the effect at x = 7. Without a
    // player the main camera's position is used, and without a camera the launcher's own.
    if (player) return player->transform().position() + glm::vec3(-kAhead, 0.0f, 0.0f);
    const engine::Camera* camera = engine::Camera::main(world());
    return camera ? camera->transform().position() : transform().position();
}

engine::SceneObject* PowerLauncher::Launch() {
    engine::Resources& resources = world().system<engine::Resources>();
    if (effectTemplate.empty() || !resources.hasTemplate(effectTemplate)) return nullptr;
    const engine::SceneObject* player = world().findWithTag("Player");
    // Only the placements measured along the launcher's forward direction take its rotation; the
    // others spawn unrotated.
    const bool turned = placement == Placement::InPlace || placement == Placement::Projectile;
    engine::SceneObject* effect =
        resources.spawn(effectTemplate, placeFor(player),
                        turned ? transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (effect && placement == Placement::Projectile) {
        // A fire ball passes through the power's own flames.
        const int fire = engine::Layers::index("FireLayer");
        auto& physics = world().system<engine::PhysicsWorld>();
        // Collisions are ignored between whole layers, not single colliders, so this reaches
        // everything on the effect's layers and is not undone here.
        for (engine::Collider* c : effect->getComponentsInChildren<engine::Collider>(true))
            physics.ignoreLayerCollision(c->object().layer(), fire);
    }
    if (!refreshOnHud.empty()) {
        if (engine::SceneObject* hud = world().findWithTag("ingamegui"))
            hud->sendMessage(refreshOnHud);
    }
    return effect;
}
