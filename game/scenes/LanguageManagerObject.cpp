/*
 * Supplies the ordered language file list and creates the manager object that receives it.
 */
#include "game/scenes/LanguageManagerObject.h"

#include "engine/core/World.h"
#include "localization/Language_Changer_Manager.h"

const std::vector<std::string>& gameLanguageFiles() {
    // Position is the language number, so 3 is lang/turkish.xml; inserting a file midway would
    // renumber those after it.
    static const std::vector<std::string> files = {
        "lang/default.xml",    "lang/english.xml",  "lang/chinese.xml", "lang/turkish.xml",
        "lang/russian.xml",    "lang/arabic.xml",   "lang/spanish.xml", "lang/vietnamese.xml",
        "lang/indonesian.xml", "lang/japanese.xml",
    };
    return files;
}

void placeLanguageManager(engine::World& world) {
    world.createObject("Language_Changer_Manager")
        ->addComponent<Language_Changer_Manager>(gameLanguageFiles());
}
