#pragma once
// The game's language manager as its scenes place it: the language files of the key-bound
// labels by language number (0, before a language is chosen, shows the English texts).
#include <string>
#include <vector>

namespace engine {
class World;
}
class Language_Changer_Manager;

const std::vector<std::string>& gameLanguageFiles();
// Placed before a scene's labels so they translate as they are made. The first one of the
// run is kept; one placed again by a later scene removes itself.
void placeLanguageManager(engine::World& world);
