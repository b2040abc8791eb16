/*
 * Seeds the settings store with first-launch values. startupList() builds the ordered list of keys
 * and typed values, taking two of them from the flags, and writeStartupDefaults() walks it,
 * passing each key the store lacks to write(), which picks the setter from the value's type.
 */
#include "progression/StartupDefaults.h"

#include <string_view>
#include <variant>

#include "progression/StoredKeys.h"

namespace {

using DefaultValue = std::variant<int, float, std::string>;

// The key is an owned string because level_fail_count() returns a temporary; a string_view to it
// would dangle once the list was built.
struct Default {
    std::string key;
    DefaultValue value;
};

std::vector<Default> startupList(const StartupFlags& flags) {
    using namespace StoredKeys;
    // The literal's type decides how a value is stored: 6.0f goes through setFloat(), whereas a
    // plain 6 would go through setInt().
    std::vector<Default> list{
        {std::string(level_start_count), 1},
        {std::string(consent), -1},
        {std::string(which_country), std::string()},
        {std::string(fake_loading_time_factor), 6.0f},
        {std::string(total_coins), flags.default_coins},
        {std::string(level_end_total_fps), 30.0f},
        {std::string(sen_value), 0.5f},
        // Checked a second time in the list; it is never missing by then.
        {std::string(which_country), std::string()},
        {std::string(air_strike_count), 1},
        {std::string(medic_pack_count), 2},
        {std::string(yes_no_rate_us), flags.can_show_direct_rate_us ? 1 : -1},
        {std::string(Intant_Power_Kill), 0},
        {std::string(Player_Medic), 0},
        {std::string(first_time), 0},
        {std::string(grenade_count), 2},
    };
    // Adds level_no_1_fail_count to level_no_5_fail_count, each starting at 1.
    for (int level = 1; level <= kLevelsWithFailCount; ++level)
        list.push_back({level_fail_count(level), 1});
    for (std::string_view key : {Admob_ad_count, First_notification_open, Second_notification_open,
                                 Third_notification_open, Vexil_ad_count, Home_ad_count,
                                 Banner_ad_count, Reward_ad_count}) {
        list.push_back({std::string(key), 1});
    }
    list.push_back({std::string(tut), 0});
    list.push_back({std::string(rate_us_pressed), 0});
    list.push_back({std::string(sound_value), 0.5f});
    list.push_back({std::string(music_value), 0.5f});
    list.push_back({std::string(sound_volume), 0.5f});
    return list;
}

void write(engine::SettingsStore& store, const Default& d) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The branches must be `if constexpr`: the lambda is compiled once per alternative,
            // and a plain `if` would also have to compile setInt() with a string.
            if constexpr (std::is_same_v<V, int>) {
                store.setInt(d.key, v);
            } else if constexpr (std::is_same_v<V, float>) {
                store.setFloat(d.key, v);
            } else {
                store.setString(d.key, v);
            }
        },
        d.value);
}

}  // namespace

std::vector<std::string> writeStartupDefaults(engine::SettingsStore& store,
                                              const StartupFlags& flags) {
    std::vector<std::string> written;
    for (const Default& d : startupList(flags)) {
        // Asked just before each write rather than for the whole list up front, so a key listed
        // twice is written and returned once.
        if (store.hasKey(d.key)) continue;
        write(store, d);
        written.push_back(d.key);
    }
    return written;
}
