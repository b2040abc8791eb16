#pragma once
// The menu's pictures, drawn in code once per run and registered with the resources by name:
// the night-street backdrop, button plates in four colours, the dark card of a panel, the
// round icon plate, the rank shield, stars and the bar's track and fill; the coin and the
// padlock are the ones every panel shares.
#include "menus/KitPictures.h"
#include "menus/WidgetKit.h"

namespace engine {
class World;
}

namespace MenuPictures {

inline constexpr const char* kBackdrop = "menu_backdrop";
inline constexpr const char* kGold = "menu_plate_gold";
inline constexpr const char* kRed = "menu_plate_red";
inline constexpr const char* kBlue = "menu_plate_blue";
inline constexpr const char* kGreen = "menu_plate_green";
inline constexpr const char* kGrey = "menu_plate_grey";
inline constexpr const char* kCard = "menu_card";
inline constexpr const char* kRound = "menu_round";
inline constexpr const char* kCoin = KitPictures::kCoin;
inline constexpr const char* kShield = "menu_shield";
inline constexpr const char* kStar = "menu_star";
inline constexpr const char* kLock = KitPictures::kLock;
inline constexpr const char* kBarTrack = "menu_bar_track";
inline constexpr const char* kBarFill = "menu_bar_fill";

// The corner size of the sliced plates, card and bars, in picture pixels.
inline constexpr float kPlateBorder = 30.0f;
inline constexpr float kBarBorder = 14.0f;
// The button plates: the gold one takes dark captions.
inline const WidgetKit::PlateSet kPlates{kPlateBorder, {28.0f, 16.0f}, {kGold, nullptr}};

// Draws and registers them; a second call in the same world does nothing.
void registerAll(engine::World& world);

}  // namespace MenuPictures
