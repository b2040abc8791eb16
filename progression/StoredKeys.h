#pragma once
// Every key the game keeps in the settings store. The texts are what the store holds, so they
// never change, odd spellings included.
#include <string>
#include <string_view>

namespace StoredKeys {

// Coins and consumables.
inline constexpr std::string_view total_coins = "total_coins";
inline constexpr std::string_view Intant_Power_Kill = "Intant_Power_Kill";
inline constexpr std::string_view Player_Medic = "Player_Medic";
inline constexpr std::string_view Butt_Kicks = "Butt_Kicks";
inline constexpr std::string_view air_strike_count = "air_strike_count";
inline constexpr std::string_view medic_pack_count = "medic_pack_count";
inline constexpr std::string_view grenade_count = "grenade_count";

// Selection and unlocking.
inline constexpr std::string_view levels_unlocked = "levels_unlocked";
inline constexpr std::string_view character_sel_1 = "character_sel_1";
inline constexpr std::string_view weapon_sel_1 = "weapon_sel_1";
inline constexpr std::string_view current_weapon = "current_weapon";

// Rank.
inline constexpr std::string_view rank_value = "rank_value";
inline constexpr std::string_view current_rank = "current_rank";
inline constexpr std::string_view percentage = "percentage";

// Rating and sharing.
inline constexpr std::string_view yes_no_rate_us = "yes_no_rate_us";
inline constexpr std::string_view rate_us_pressed = "rate_us_pressed";
inline constexpr std::string_view share_us_propmt = "share_us_propmt";
inline constexpr std::string_view next_btn_counter = "next_btn_counter";
inline constexpr std::string_view first_time = "first_time";

// Audio.
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view music_value = "music_value";
inline constexpr std::string_view sound_value = "sound_value";
inline constexpr std::string_view sound_volume = "sound_volume";

// Interface and tutorials.
inline constexpr std::string_view language_selected = "language_selected";
inline constexpr std::string_view info = "info";
inline constexpr std::string_view tut = "tut";
inline constexpr std::string_view fake_loading_time_factor = "fake_loading_time_factor";
inline constexpr std::string_view level_end_total_fps = "level_end_total_fps";
inline constexpr std::string_view sen_value = "sen_value";

// Ads, consent and location.
inline constexpr std::string_view which_country = "which_country";
inline constexpr std::string_view dev_rel = "dev_rel";
inline constexpr std::string_view consent = "consent";
inline constexpr std::string_view UserConsent = "UserConsent";
inline constexpr std::string_view CcpaConsent = "CcpaConsent";
inline constexpr std::string_view RemoveAds = "RemoveAds";
inline constexpr std::string_view First_notification_open = "First_notification_open";
inline constexpr std::string_view Second_notification_open = "Second_notification_open";
inline constexpr std::string_view Third_notification_open = "Third_notification_open";

// Analytics counters.
inline constexpr std::string_view level_start_count = "level_start_count";
inline constexpr std::string_view Admob_ad_count = "Admob_ad_count";
inline constexpr std::string_view Vexil_ad_count = "Vexil_ad_count";
inline constexpr std::string_view Home_ad_count = "Home_ad_count";
inline constexpr std::string_view Banner_ad_count = "Banner_ad_count";
inline constexpr std::string_view Reward_ad_count = "Reward_ad_count";

// Keys with a number inside: plain decimal, no sign, no leading zeros.
std::string characters_unlocked(int fighter);                // "characters_unlocked_3"
std::string weapons_unlocked(int weapon);                    // "weapons_unlocked_12"
std::string weapon_stat(int weapon, std::string_view stat);  // "weapon_2_clipsize"
std::string weapon_clipsize(int weapon);                     // "weapon_2_clipsize"
std::string level_fail_count(int level);                     // "level_no_4_fail_count"
// The levels that keep a fail count: 1 to this.
inline constexpr int kLevelsWithFailCount = 5;

}  // namespace StoredKeys

// The weapon stats the upgrade bars sell: the last part of "weapon_<n>_<stat>".
namespace WeaponStat {
inline constexpr std::string_view damage = "damage";
inline constexpr std::string_view speed = "speed";  // swings: how soon the next one follows
inline constexpr std::string_view clipsize = "clipsize";
}  // namespace WeaponStat
