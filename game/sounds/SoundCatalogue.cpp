#include "game/sounds/SoundCatalogue.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/sounds/SoundSynth.h"

SoundCatalogue::SoundCatalogue(const SoundCatalogueData& data) {
    for (const SoundRecipe& recipe : data.recipes) {
        clips_[recipe.name] = synthesize(recipe, data.sampleRate);
    }
}

SoundCatalogue SoundCatalogue::load(std::string_view dataFileName) {
    return SoundCatalogue(readSoundCatalogue(dataFileName));
}

engine::AudioClipPtr SoundCatalogue::clip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> SoundCatalogue::names() const {
    std::vector<std::string> out;
    for (const auto& entry : clips_)
        out.push_back(entry.first);
    return out;
}

void SoundCatalogue::registerInto(engine::Resources& resources) const {
    for (const auto& entry : clips_)
        resources.registerClip(entry.first, entry.second);
}

void installGameSounds(engine::World& world, std::string_view dataFileName) {
    SoundCatalogue::load(dataFileName).registerInto(world.system<engine::Resources>());
}
