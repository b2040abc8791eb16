#pragma once
// The fault a sounds file is refused with, or "" when it is taken.
#include <string>

#include "engine/resources/DataError.h"
#include "engine/resources/DataReader.h"
#include "game/sounds/SoundCatalogue.h"

inline std::string faultOf(const char* json) {
    try {
        readSoundCatalogue(engine::DataReader::parse(json, "data/sounds.json"));
    } catch (const engine::DataError& e) {
        return e.what();
    }
    return "";
}
