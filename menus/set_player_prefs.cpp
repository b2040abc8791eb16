/*
 * Writes the start-up defaults and uses the list of keys actually written to decide which shared
 * volumes to reset. The labels are refreshed last, so they show the new values.
 */
#include "menus/set_player_prefs.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "progression/StoredKeys.h"
#include "progression/show_values.h"
#include "sound/GameManager1.h"

void set_player_prefs(engine::World& world, const StartupFlags& flags) {
    constexpr float kDefaultVolume = 0.5f;
    const std::vector<std::string> written = writeStartupDefaults(engine::settings(world), flags);
    auto wrote = [&](std::string_view key) {
        return std::find(written.begin(), written.end(), key) != written.end();
    };
    // Either sound key being newly written resets the shared sound volume to 0.5; otherwise it is
    // left alone.
    if (wrote(StoredKeys::sound_value) || wrote(StoredKeys::sound_volume)) {
        GameManager1::sound_volume = kDefaultVolume;
    }
    if (wrote(StoredKeys::music_value)) GameManager1::music_volume = kDefaultVolume;
    refresh_all_show_values(world);
}
