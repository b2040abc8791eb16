#pragma once
// A level opened as the menu's level button opens it: the level scene with its interface,
// one frame run, the start panel waiting for its tap.
#include <gtest/gtest.h>

#include <string>

#include "autoplay/InputDriving.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelPanels.h"
#include "game/scenes/LevelScene.h"
#include "progression/game_data.h"

inline ::testing::AssertionResult openLevel(engine::World& world, int level) {
    world.system<engine::UiSystem>();
    registerGameScenes(world);
    engine::SingleInstance<game_data>::instance(world).level_no = level;
    if (!world.loadScene(kLevelSceneName)) return ::testing::AssertionFailure() << "no level scene";
    world.step(1.0f / 60.0f);
    return ::testing::AssertionSuccess();
}

// The start panel's play button, tapped as a finger would; the fight runs from the next frame.
inline bool tapStart(engine::World& world) {
    return InputDriving::tapButton(world, kPlayButtonName);
}

// A level opened on a screen of this size with its start tapped, the fight running.
inline ::testing::AssertionResult openLevelOn(engine::World& world, int level, glm::vec2 screen) {
    world.input().screenSize = screen;
    if (::testing::AssertionResult opened = openLevel(world, level); !opened) return opened;
    if (!tapStart(world)) return ::testing::AssertionFailure() << "no start button";
    return ::testing::AssertionSuccess();
}

// "1280x720", to name a screen in a test's trace.
inline std::string screenName(glm::vec2 screen) {
    return std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
}
