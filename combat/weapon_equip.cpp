/*
 * Reads the chosen weapon number once at start, hides the models, then lets clip events switch the
 * chosen one on and off while a static flag records whether it is in hand.
 */
#include "combat/weapon_equip.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "progression/game_data.h"

void weapon_equip::bindOperations(engine::Operations<weapon_equip>& ops) {
    ops.bind<&weapon_equip::Show_Weapon>(Op::Show_Weapon)
        .bind<&weapon_equip::Hide_Weapon>(Op::Hide_Weapon)
        .bind<&weapon_equip::Player_Voice_WaveEnd>(Op::Player_Voice_WaveEnd);
}

void weapon_equip::start() {
    weapon_no_to_equip = engine::SingleInstance<game_data>::instance(world()).get_ist_weapon_no();
    for (engine::ObjectRef& w : weapons_obj) {
        if (w) w->setActive(false);
    }
}

// With four entries, numbers 1 to 3 pick a model while 0 and 4 give null. An empty entry gives
// null too.
engine::SceneObject* weapon_equip::chosen() const {
    // Weapon numbers count from 1; a number without a model shows nothing.
    if (weapon_no_to_equip < 1 || weapon_no_to_equip >= static_cast<int>(weapons_obj.size()))
        return nullptr;
    return weapons_obj[weapon_no_to_equip].get();
}

void weapon_equip::Show_Weapon() {
    if (engine::SceneObject* w = chosen()) w->setActive(true);
    // Stays false when no model was found. Being static, the flag is shared by all instances.
    Weapon_In_Hand = chosen() != nullptr;
}

void weapon_equip::Hide_Weapon() {
    if (engine::SceneObject* w = chosen()) w->setActive(false);
    Weapon_In_Hand = false;
}

void weapon_equip::Player_Voice_WaveEnd() {
    if (PlayerVoiceNotes.empty() || !m_audioSource) return;
    // Relies on range leaving out its upper bound; the size itself would index past the end.
    const int pick = engine::Random::range(0, static_cast<int>(PlayerVoiceNotes.size()));
    m_audioSource->playOneShot(PlayerVoiceNotes[pick], 1.0f);
}
