/*
 * Puts the portrait and name of the fighter number held by game_data on the HUD, and does nothing
 * until both lists have a filled entry 1 and the label is set.
 */
#include "level/Ingame_Player_Image_Name.h"

#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "progression/game_data.h"

void Ingame_Player_Image_Name::showChosen() {
    if (Players_Images.size() < 2 || Players_Images[1].empty() || Players_Names.size() < 2 ||
        Players_Names[1].empty() || !Player_Name_Text)
        return;
    // With four entries in each list, 1 to 3 pass. A rejected number leaves the earlier portrait,
    // name and character_number untouched.
    const int n = engine::SingleInstance<game_data>::instance(world()).get_ist_character_no();
    // A stored fighter number the lists do not know would read past their ends.
    if (n < 1 || n >= static_cast<int>(Players_Images.size()) ||
        n >= static_cast<int>(Players_Names.size())) {
        engine::Log::warning("Ingame_Player_Image_Name: no portrait for fighter " +
                             std::to_string(n));
        return;
    }
    character_number = n;
    if (auto* image = object().getComponent<engine::Image>()) image->sprite = Players_Images[n];
    Player_Name_Text->text = Players_Names[n];
}
