#pragma once
// Every sound of the game by name, made from the recipes in data/sounds.json when the game
// starts. Nothing is loaded from sound files: the clips are synthesized, the same each run.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/sounds/SoundRecipeReader.h"
#include "sound/AudioItem.h"

namespace engine {
class World;
class Resources;
}  // namespace engine

class SoundCatalogue {
  public:
    static constexpr std::string_view kDataFile = "sounds.json";

    // Synthesizes every recipe.
    explicit SoundCatalogue(const SoundCatalogueData& data);
    // Reads and synthesizes a catalogue file; throws engine::DataError naming the file and
    // the field when the file is missing or wrong.
    static SoundCatalogue load(std::string_view dataFileName = kDataFile);

    engine::AudioClipPtr clip(std::string_view name) const;  // null when there is none
    bool has(std::string_view name) const { return clip(name) != nullptr; }
    std::vector<std::string> names() const;  // sorted
    std::size_t size() const { return clips_.size(); }

    // The clips a scene part takes ("click", "voiceOvers" ...), in order; empty for none.
    std::vector<engine::AudioClipPtr> roleClips(std::string_view role) const;
    engine::AudioClipPtr roleClip(std::string_view role) const;  // the first, or null
    // The sound-effect player's named effects: the listed ones with their variants and
    // timing, then every other sound under its own name.
    std::vector<AudioItem> audioList() const;

    void registerInto(engine::Resources& resources) const;

  private:
    std::map<std::string, engine::AudioClipPtr, std::less<>> clips_;
    std::vector<EffectEntry> effects_;
    std::map<std::string, std::vector<std::string>, std::less<>> roles_;
};

// Makes the game's sounds, registers every clip with the world's resources (so components
// find them by name), keeps the catalogue as a world service and registers the "AudioPlayer"
// template: an effect player carrying every named effect. Throws engine::DataError when the
// catalogue file is refused: the game does not start with a broken sound table.
SoundCatalogue& installGameSounds(engine::World& world,
                                  std::string_view dataFileName = SoundCatalogue::kDataFile);
