// An enemy's weapons and items: throwing the held one, the spent weapon's removal, and the
// knife dropped on a knock-down.
#include <sstream>

#include "arena/IEnemyUnit.h"
#include "combat/PlayerCombat.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyActions.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "sound/GlobalAudioPlayer.h"

namespace {

constexpr double kHoldOthersDuringThrow = 2.0;  // seconds every enemy stands still

void setAIOfAllEnemies(engine::World& world, bool on) {
    // One list for every thrower, kept for its capacity; taken out while in use, in case
    // switching one enemy switches them all again.
    static std::vector<engine::SceneObject*> kept;
    std::vector<engine::SceneObject*> enemies = std::move(kept);
    world.findAllWithTag("Enemy", enemies);
    for (engine::SceneObject* e : enemies) {
        if (auto* unit = e->getComponent<IEnemyUnit>()) unit->setAIEnabled(on);
    }
    enemies.clear();
    kept = std::move(enemies);
}

}  // namespace

void EnemyActions::Throw_Weapon() {
    auto* self = dynamic_cast<EnemyAI*>(this);
    if (!self || !self->currentWeapon) return;
    setAIOfAllEnemies(world(), false);
    TurnToDir(currentDirection);
    lastAttackTime = now();
    std::shared_ptr<Weapon> w = self->currentWeapon;
    lastAttackWeapon_ = w;
    lastAttack = &w->damageObject;
    lastAttack->inflictor = &object();
    if (!lastAttack->animTrigger.empty()) setTrigger(engine::Name(lastAttack->animTrigger));
    if (!w->useSound.empty())
        GlobalAudioPlayer::PlaySFXAtPosition(w->useSound, transform().position());
    invoke(Op::Ready, lastAttack->duration);
    if (w->degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
        w->useWeapon();
        if (w->timesToUse == 0) {
            spentWeaponDue_ = true;
            startRoutine("destroyCurrentWeapon", destroyCurrentWeapon(lastAttack->duration));
        }
    }
    releaseOthersAt_ = world().time().time + kHoldOthersDuringThrow;
}

void EnemyActions::releaseOthersWhenDue() {
    if (releaseOthersAt_ < 0.0 || world().time().time < releaseOthersAt_) return;
    releaseOthersAt_ = -1.0;
    Enable_Enemies();
}

engine::Routine EnemyActions::destroyCurrentWeapon(float delay) {
    co_await engine::waitRealSeconds(delay);
    removeSpentWeapon(delay);
}

void EnemyActions::removeSpentWeapon(float delay) {
    spentWeaponDue_ = false;
    std::ostringstream line;
    line << "destroyed------------       " << delay;
    engine::Log::info(line.str());
    auto* self = dynamic_cast<EnemyAI*>(this);
    if (!self || !self->currentWeapon) return;
    std::shared_ptr<Weapon> w = self->currentWeapon;
    if (w->degenerateType == DEGENERATETYPE::DEGENERATEONUSE)
        GlobalAudioPlayer::PlaySFXAtPosition(w->breakSound, transform().position());
    w->BreakWeapon();
    if (w->playerHandObject) world().destroy(w->playerHandObject.get());
    self->currentWeapon.reset();
    Picked_Item = false;
}

void EnemyActions::Enable_Enemies() {
    // The fighter's death stops the enemies for good; a throw made just before it must not
    // set them going again.
    const auto* player = target ? target->getComponent<PlayerCombat>() : nullptr;
    if (player && player->isDeadUnit()) return;
    setAIOfAllEnemies(world(), true);
}

void EnemyActions::Leave_Item() {
    engine::Log::info("in leave item");
    auto* self = dynamic_cast<EnemyAI*>(this);
    if (!self || !self->PlayerWeapon || !self->PlayerWeapon->compareTag("Hand_Knife")) return;
    engine::SceneObject* held = self->PlayerWeapon.get();
    if (engine::Transform* blade = held->transform().child(0)) {
        auto* box = blade->object().addComponent<engine::BoxCollider>();
        box->setSize({0.08f, 0.05f, 0.35f});
        blade->object().addComponent<engine::Rigidbody>();
    }
    engine::Log::info("leave kr dia");
    Picked_Item = false;
    // A knife on the floor can no longer be thrown.
    self->Is_Equip = false;
    self->currentWeapon.reset();
    held->transform().setParent(nullptr);
    invoke(Op::Destroy_Weapon, 1.0f);
}

void EnemyActions::Destroy_Weapon() {
    auto* self = dynamic_cast<EnemyAI*>(this);
    if (self && self->PlayerWeapon) world().destroy(self->PlayerWeapon.get());
}
