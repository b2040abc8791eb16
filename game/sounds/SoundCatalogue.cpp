/*
 * Synthesizes each recipe once into a map from name to clip and answers later lookups from that
 * map. Effects and roles hold only sound names, which audioList and roleClips resolve through
 * clip. installGameSounds builds the catalogue, registers its clips with the world's resources,
 * and shares the one catalogue between the world and the AudioPlayer template.
 */
#include "game/sounds/SoundCatalogue.h"

#include <set>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/sounds/SoundSynth.h"
#include "sound/AudioGroups.h"
#include "sound/AudioPlayer.h"

SoundCatalogue::SoundCatalogue(const SoundCatalogueData& data)
    : effects_(data.effects), roles_(data.roles) {
    for (const SoundRecipe& recipe : data.recipes) {
        // A repeated name would replace the earlier clip; readSoundCatalogue reports such names
        // beforehand.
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

std::vector<engine::AudioClipPtr> SoundCatalogue::roleClips(std::string_view role) const {
    std::vector<engine::AudioClipPtr> out;
    auto it = roles_.find(role);
    if (it == roles_.end()) return out;
    for (const std::string& name : it->second) {
        // A name without a clip is left out, so the result can be shorter than the role's list and
        // never holds a null.
        if (engine::AudioClipPtr c = clip(name)) out.push_back(c);
    }
    return out;
}

engine::AudioClipPtr SoundCatalogue::roleClip(std::string_view role) const {
    std::vector<engine::AudioClipPtr> clips = roleClips(role);
    return clips.empty() ? nullptr : clips.front();
}

std::vector<AudioItem> SoundCatalogue::audioList() const {
    std::vector<AudioItem> list;
    std::set<std::string, std::less<>> listed;
    for (const EffectEntry& e : effects_) {
        AudioItem item;
        item.name = e.name;
        item.MinTimeBetweenCall = e.minTimeBetweenCall;
        item.loop = e.loop;
        for (const std::string& name : e.clips) {
            if (engine::AudioClipPtr c = clip(name)) item.clip.push_back(c);
        }
        listed.insert(e.name);
        list.push_back(std::move(item));
    }
    // Every other sound plays by its own name, so an attack record may name any of them.
    for (const auto& [name, c] : clips_) {
        // An effect hides a clip of the same name. With an effect "hit" over the clips "hit" and
        // "hit2", the list holds the effect "hit" and then "hit2" by itself.
        if (listed.contains(name)) continue;
        AudioItem item;
        item.name = name;
        item.clip = {c};
        list.push_back(std::move(item));
    }
    return list;
}

void SoundCatalogue::registerInto(engine::Resources& resources) const {
    for (const auto& entry : clips_)
        resources.registerClip(entry.first, entry.second);
}

SoundCatalogue& installGameSounds(engine::World& world, std::string_view dataFileName) {
    auto catalogue = std::make_shared<SoundCatalogue>(SoundCatalogue::load(dataFileName));
    engine::Resources& resources = world.system<engine::Resources>();
    catalogue->registerInto(resources);
    world.addService<SoundCatalogue>(catalogue);
    // The capture copies the shared pointer, so the template keeps the catalogue alive by itself.
    // The audio list is built anew for each player created.
    resources.registerTemplate("AudioPlayer", [catalogue](engine::World& w) {
        engine::SceneObject* o = w.createObject("AudioPlayer");
        auto* source = o->addComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->outputGroup = AudioGroups::kEffects;
        o->addComponent<AudioPlayer>()->AudioList = catalogue->audioList();
        return o;
    });
    // The local pointer ends here; the reference stays good only while the world or the template
    // still holds the catalogue.
    return *catalogue;
}
