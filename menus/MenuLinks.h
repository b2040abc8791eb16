#pragma once
// The web pages the menus open: the store page to rate the game, two more-games pages and
// the privacy policy. They come from the links data file; every one goes out through the
// engine's link opener, which lets only http and https leave the game.
#include <string>

namespace engine {
class World;
}

struct MenuLinks {
    std::string rating;
    std::string more_games;
    std::string more_games_2;
    std::string privacy;
};

// Opens `url` outside the game; an empty link (none configured) is logged and skipped.
void openMenuLink(engine::World& world, const std::string& url, const char* what);
