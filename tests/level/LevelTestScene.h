#pragma once
// A small level world for the camera tests: a fighter tagged "Player" and a frame length.
#include <glm/vec3.hpp>

#include "engine/core/World.h"

inline constexpr float kFrame = 1.0f / 60.0f;

struct LevelTestScene {
    engine::SceneObject* addPlayer(const glm::vec3& at) {
        engine::SceneObject* player = world.createObject("Fighter");
        player->setTag("Player");
        player->transform().setPosition(at);
        return player;
    }

    engine::World world;
};
