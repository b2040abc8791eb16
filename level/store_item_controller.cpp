/*
 * Spends the player's stored consumables and carries out the medic kit and the butt kick. The
 * settings store holds the lasting counts; the integer fields are copies that are filled from it,
 * lowered on use and written back at once. After each change the copies are pushed to the HUD, if
 * one was found. The two fighter items look the player up again when the reference is empty, take
 * one from the stock, and only then act on the health or the enemies.
 */
#include "level/store_item_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "arena/DamageObject.h"
#include "arena/IDamagable.h"
#include "combat/EnemyHandling.h"
#include "combat/HealthSystem.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "level/IngameGui.h"
#include "progression/StoredKeys.h"
#include "sound/GlobalAudioPlayer.h"

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kEnemyTag = "Enemy";
constexpr const char* kButtKickTrigger = "ButtKick";
constexpr const char* kButtKickSound = "HeavyHit";

}  // namespace

void store_item_controller::awake() {
    engine::SettingsStore& store = engine::settings(world());
    for (std::string_view key :
         {StoredKeys::Intant_Power_Kill, StoredKeys::Player_Medic, StoredKeys::Butt_Kicks}) {
        // The test is for the key, not the value, so a stock used down to 0 stays at 0 when the
        // next level opens.
        if (!store.hasKey(key)) store.setInt(key, kStartingStock);
    }
}

void store_item_controller::readStock() {
    const engine::SettingsStore& store = engine::settings(world());
    power_count = store.getInt(StoredKeys::Intant_Power_Kill);
    medic_pack_count = store.getInt(StoredKeys::Player_Medic);
    butt_Kicks = store.getInt(StoredKeys::Butt_Kicks);
}

void store_item_controller::start() {
    readStock();
    if (engine::SceneObject* hud = world().findWithTag(IngameGui::kTag))
        gui_script.reset(hud->getComponent<IngameGui>());
    push();
    // May stay empty here; the item methods repeat the search when they are called.
    player = world().findWithTag(kPlayerTag);
}

void store_item_controller::push() {
    if (gui_script) gui_script->set_items_gui_values(power_count, medic_pack_count, butt_Kicks);
}

// Drops the working copies in favour of the stored counts, so a count changed in the store by
// other code reaches the HUD.
void store_item_controller::calculate_variable_values() {
    readStock();
    push();
}

void store_item_controller::consume_power_strike() {
    // Needs no fighter, unlike the other two items: this only does the counting, and the HUD is
    // refreshed even when nothing was left to spend.
    if (power_count > 0) {
        --power_count;
        engine::settings(world()).setInt(StoredKeys::Intant_Power_Kill, power_count);
    }
    push();
}

void store_item_controller::use_medic_kit() {
    // The fighter may be spawned after this controller started.
    if (!player) player = world().findWithTag(kPlayerTag);
    // Tested before the count goes down, so a press with no fighter in the scene costs nothing.
    if (!player || medic_pack_count <= 0) return;
    --medic_pack_count;
    engine::settings(world()).setInt(StoredKeys::Player_Medic, medic_pack_count);
    push();
    mend();
}

void store_item_controller::use_Butt_Kick() {
    if (!player) player = world().findWithTag(kPlayerTag);
    if (!player || butt_Kicks <= 0) return;
    --butt_Kicks;
    engine::settings(world()).setInt(StoredKeys::Butt_Kicks, butt_Kicks);
    push();
    kickAround();
}

void store_item_controller::mend() {
    auto* health = player->getComponent<HealthSystem>();
    if (!health || health->isDead()) return;
    // The share is rounded to the nearest whole point and is at least 1: 12 full points give 4.8,
    // so 5; 1 full point gives 0.4, which rounds to 0 and is raised to 1.
    const int amount =
        std::max(1, static_cast<int>(std::lround(kMedicShare * static_cast<float>(health->MaxHp))));
    health->AddHealth(amount);
}

void store_item_controller::kickAround() {
    const glm::vec3 here = player->transform().position();
    bool landed = false;
    for (engine::SceneObject* enemy : world().findAllWithTag(kEnemyTag)) {
        const glm::vec3 d = enemy->transform().position() - here;
        // Distance is measured on the ground plane, so height does not count. Offsets of 2 and 2
        // give about 2.83 and are hit, 3 and 1 give about 3.16 and are skipped; exactly 3 is still
        // hit.
        if (glm::length(glm::vec2(d.x, d.z)) > kButtKickRadius) continue;
        for (const auto& c : enemy->components()) {
            auto* target = dynamic_cast<IDamagable*>(c.get());
            if (!target) continue;
            DamageObject blow(kButtKickDamage, player.get());
            blow.animTrigger = kButtKickTrigger;
            blow.knockDown = true;
            blow.DefenceOverride = true;
            blow.hitSFX = kButtKickSound;
            target->Hit(blow);
            landed = true;
            // The first component that can take damage gets the blow; going on would hit an enemy
            // with two such components twice.
            break;
        }
    }
    // A blow that lands carries the sound in hitSFX, so it is played here only when no enemy was
    // struck.
    if (!landed) GlobalAudioPlayer::PlaySFXAtPosition(kButtKickSound, here);
}

void store_item_controller::bindOperations(engine::Operations<store_item_controller>& ops) {
    ops.bind<&store_item_controller::consume_power_strike>(
        enemyhandling::Sends::consume_power_strike);
    ops.bind<&store_item_controller::use_medic_kit>(Op::use_medic_kit);
    ops.bind<&store_item_controller::use_Butt_Kick>(Op::use_Butt_Kick);
    ops.bind<&store_item_controller::calculate_variable_values>(Op::calculate_variable_values);
    ops.field<&store_item_controller::power_count>("power_count");
    ops.field<&store_item_controller::medic_pack_count>("medic_pack_count");
    ops.field<&store_item_controller::butt_Kicks>("butt_Kicks");
}
