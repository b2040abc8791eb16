#pragma once
// Reads sound recipes from a data file. Every fault is collected and the file is refused as a
// whole, naming the file and the field ("data/sounds.json: sounds[3].layers[0].wave: ...").
#include <string_view>
#include <vector>

#include "engine/resources/DataFile.h"
#include "game/sounds/SoundRecipe.h"

struct SoundCatalogueData {
    int sampleRate = 44100;
    std::vector<SoundRecipe> recipes;
};

// Throws engine::DataError when the file is missing, malformed or has a bad field.
SoundCatalogueData readSoundCatalogue(const engine::DataFile& file);
SoundCatalogueData readSoundCatalogue(std::string_view dataFileName);
