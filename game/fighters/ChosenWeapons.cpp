/*
 * Gives the object that runs the clips a weapon_equip and an audio source, hangs one hidden holder
 * with its model under the hand for each weapon number, and takes the voice notes from the sound
 * catalogue.
 */
#include "game/fighters/ChosenWeapons.h"

#include <string>

#include "combat/weapon_equip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/rigs/WeaponModels.h"
#include "game/sounds/SoundCatalogue.h"

namespace {
constexpr const char* kVoiceNotesRole = "playerVoiceNotes";
}  // namespace

void equipChosenWeapons(engine::World& world, engine::SceneObject& clipReceiver,
                        engine::SceneObject& hand) {
    auto* equip = clipReceiver.addComponent<weapon_equip>();
    // Indexed by weapon number, so six weapons need seven entries, 0 to 6.
    equip->weapons_obj.resize(kWeaponCount + 1);  // entry 0: no weapon
    for (int n = 1; n <= kWeaponCount; ++n) {
        // The hand's local -y runs out of the fist; the models lie along +z from their grip.
        engine::SceneObject* holder = world.createObject("ChosenWeapon" + std::to_string(n), &hand);
        holder->transform().setLocalPosition({0, -0.09f, 0});
        buildWeaponModel(world, n, holder);
        holder->setActive(false);
        equip->weapons_obj[n].reset(holder);
    }
    equip->m_audioSource.reset(clipReceiver.addComponent<engine::AudioSource>());
    // In a world without a sound catalogue the voice notes are left alone and the weapons still
    // work.
    if (const SoundCatalogue* sounds = world.service<SoundCatalogue>())
        equip->PlayerVoiceNotes = sounds->roleClips(kVoiceNotesRole);
}
