#pragma once
// A real fighting floor for the enemy tests: a level scenery (or the training gym) spawned on
// the test street, with the inner faces of its two end walls measured from the scene.
#include <algorithm>
#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/props/TrainingGym.h"
#include "game/sceneries/Sceneries.h"
#include "tests/game/enemies/EnemyArena.h"

namespace enemyarena {

enum class Place { Rooftop, Warehouse, TrainingGym };

inline std::string placeName(Place place) {
    switch (place) {
        case Place::Rooftop:
            return "Rooftop";
        case Place::Warehouse:
            return "Warehouse";
        case Place::TrainingGym:
            return "TrainingGym";
    }
    return "Unknown";
}

struct FloorScene : Arena {
    void TestBody() override {}  // also made by hand, one scene per case
    void build(Place place) {
        if (place == Place::TrainingGym) {
            buildTrainingGym(world);
        } else {
            registerSceneryTemplates(world);
            resources().spawn(place == Place::Rooftop ? sceneries::kRooftopAtDusk
                                                      : sceneries::kHarbourWarehouse);
        }
        // The inner faces of the two end walls, the ones on the fighter's own layer.
        const int edge = engine::Layers::index(kArenaEdgeLayer);
        for (engine::SceneObject* wall : world.findAllWithTag("areaRestrict")) {
            if (wall->layer() != edge) continue;
            const float x = wall->transform().position().x;
            const float half = 0.5f * wall->getComponent<engine::BoxCollider>()->size().x;
            startX = std::max(startX, x - half);
            farX = std::min(farX, x + half);
        }
        frames(1);
    }

    // A fighter that cannot be hurt and an enemy that never guards.
    EnemyAI* standoff(float fighterX, float enemyX) {
        spawnPlayer({fighterX, 0.02f, 0.0f});
        player->getComponent<HealthSystem>()->invulnerable = true;
        EnemyAI* ai = spawnEnemy(*roster.find("Punk"), {enemyX, 0.0f, 0.0f});
        ai->randomizeValues = false;
        ai->defendChance = 0.0f;
        return ai;
    }
    void strike(EnemyAI* ai, bool knockDown) {
        DamageObject blow(1, player);
        blow.knockDown = knockDown;
        blow.DefenceOverride = true;
        ai->Hit(blow);
    }
    float bodyRadius(EnemyAI* ai) const { return ai->capsule->radius(); }
    // How far the enemy's body reaches past the nearer end wall at its worst over `s` seconds.
    float worstOverreach(EnemyAI* ai, float s) {
        float worst = -1e9f;
        for (float t = 0.0f; t < s; t += 1.0f / 60.0f) {
            frames(1);
            const float x = ai->transform().position().x, r = bodyRadius(ai);
            worst = std::max({worst, farX - (x - r), (x + r) - startX});
        }
        return worst;
    }

    float startX = -1e9f;
    float farX = 1e9f;
};

}  // namespace enemyarena
