#pragma once
// The shop's pictures, drawn in code once per run and registered by name: plates for buttons
// and cards, the level buttons open and locked, mission badges, the store's pack icons (medic
// kit, power kill, butt kick), tabs lit and dark, the weapon name plates red and black, the
// upgrade bar and its pips; the coin and the padlock are the ones every panel shares.
#include "menus/KitPictures.h"
#include "menus/WidgetKit.h"

namespace engine {
class World;
}

namespace ShopPictures {

inline constexpr const char* kCard = "shop_card";
inline constexpr const char* kGold = "shop_plate_gold";
inline constexpr const char* kGreen = "shop_plate_green";
inline constexpr const char* kBlue = "shop_plate_blue";
inline constexpr const char* kRed = "shop_plate_red";
inline constexpr const char* kBlack = "shop_plate_black";
inline constexpr const char* kTab = "shop_tab";
inline constexpr const char* kTabLit = "shop_tab_lit";
inline constexpr const char* kLevelOpen = "shop_level_open";
inline constexpr const char* kLevelLocked = "shop_level_locked";
inline constexpr const char* kGlow = "shop_glow";
inline constexpr const char* kMissionOpen = "shop_mission_open";
inline constexpr const char* kMissionLocked = "shop_mission_locked";
inline constexpr const char* kCoin = KitPictures::kCoin;
inline constexpr const char* kLock = KitPictures::kLock;
inline constexpr const char* kMedic = "shop_medic";
inline constexpr const char* kPower = "shop_power";
inline constexpr const char* kButtKick = "shop_buttkick";
inline constexpr const char* kBarTrack = "shop_bar_track";
inline constexpr const char* kBarFill = "shop_bar_fill";
inline constexpr const char* kPip = "shop_pip";
inline constexpr const char* kArrow = "shop_arrow";

inline constexpr float kBorder = 24.0f;  // corner size of the sliced plates, in picture pixels
// The button plates: the gold plate and the lit tab take dark captions.
inline const WidgetKit::PlateSet kPlates{kBorder, {24.0f, 14.0f}, {kGold, kTabLit}};

// Draws and registers them; a second call in the same world does nothing.
void registerAll(engine::World& world);

}  // namespace ShopPictures
