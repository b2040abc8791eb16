#pragma once
// Reads sound recipes from a data file. Every fault is collected and the file is refused as a
// whole, naming the file and the field ("data/sounds.json: sounds[3].layers[0].wave: ...").
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/DataFile.h"
#include "game/sounds/SoundRecipe.h"

// A named effect of the sound-effect player: one of its clips is picked per play.
struct EffectEntry {
    std::string name;
    std::vector<std::string> clips;  // sound names of the catalogue
    float minTimeBetweenCall = 0.0f;
    bool loop = false;
};

struct SoundCatalogueData {
    int sampleRate = 44100;
    std::vector<SoundRecipe> recipes;
    std::vector<EffectEntry> effects;
    // Which sounds fill which part of a scene ("click", "voiceOvers" ...), in order.
    std::map<std::string, std::vector<std::string>, std::less<>> roles;
};

// Throws engine::DataError when the file is missing, malformed or has a bad field.
SoundCatalogueData readSoundCatalogue(const engine::DataFile& file);
SoundCatalogueData readSoundCatalogue(std::string_view dataFileName);
