/*
 * Loads the two stored volumes into static fields, so code such as playFX can read them without
 * access to the store.
 */
#include "sound/GameManager1.h"

#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "progression/StoredKeys.h"

float storedVolume(engine::World& world, std::string_view key) {
    constexpr float kDefaultVolume = 0.5f;
    engine::SettingsStore& store = engine::settings(world);
    // Writing the default makes the key exist for whoever reads the store next.
    if (!store.hasKey(key)) store.setFloat(key, kDefaultVolume);
    return store.getFloat(key, kDefaultVolume);
}

void GameManager1::awake() {
    const float music = storedVolume(world(), StoredKeys::music_value);
    music_volume = music;
    value = music;
    sound_volume = storedVolume(world(), StoredKeys::sound_value);
}
