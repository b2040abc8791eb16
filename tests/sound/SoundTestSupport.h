/*
 * Fixture that owns one engine world and gives tests short access to its settings store and audio
 * system.
 */
#pragma once
// A world whose audio history and shared volumes start clean for every test.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "sound/GameManager1.h"
#include "sound/GlobalAudioPlayer.h"

struct SoundFixture : ::testing::Test {
    SoundFixture() {
        GameManager1::music_volume = 0.5f;
        GameManager1::sound_volume = 0.5f;
    }
    // The registration is global and would outlast the test. This body runs before the world
    // member is destroyed, so the player is dropped first.
    ~SoundFixture() override { GlobalAudioPlayer::audioPlayer.reset(); }

    engine::SettingsStore& store() { return engine::settings(world); }
    engine::AudioSystem& audio() { return world.system<engine::AudioSystem>(); }
    static engine::AudioClipPtr clip(const char* name, float seconds = 0.5f) {
        return engine::makeClip(name, seconds, [](float) { return 0.1f; });
    }

    engine::World world;
};
