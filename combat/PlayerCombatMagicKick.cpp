// The magic kick's clip events: the victim is posed at the kick point in front of the
// fighter, the kick plays a second time for real, and the enemies stand again afterwards.
// The fighter's close-up rides with it from the pose to the second kick.
#include "arena/EnemyAnimParameters.h"
#include "combat/EnemyHandling.h"
#include "combat/PlayerCombat.h"
#include "combat/UnitState.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using enum UNITSTATE;
namespace eh = enemyhandling;

namespace {

// How far from the fighter towards its victim the close-up looks.
constexpr float kCloseUpAimShare = 0.67f;

// An enemy the kick knocked down finishes its fall and stands up by itself; standing it up
// in the air would cut that short.
bool isDownOrRising(UNITSTATE s) {
    return s == KNOCKDOWN || s == KNOCKDOWNGROUNDED || s == GROUNDHIT || s == STANDUP || s == DEATH;
}

void show(const engine::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void PlayerCombat::playMagicKickParticle(const engine::ObjectRef& effect, const glm::vec3& at) {
    if (!effect) return;
    // Switched off and on, its bursts throw out afresh where it now stands.
    effect->setActive(false);
    effect->transform().setPosition(at);
    effect->setActive(true);
}

void PlayerCombat::Set_Enemy_Pose_For_Magic_Kick() {
    engine::SceneObject* target = world().findWithTag(eh::kEnemyTag);
    IEnemyUnit* enemy = eh::unitOf(target);
    if (!enemy || enemy->isDeadUnit()) return;
    enemy->setAIEnabled(false);
    if (playerState && playerState->Pos_For_Enemy_Magic_Kick)
        target->transform().setPosition(magicKickSpot());
    enemy->TurnToDir(currentDirection);
    eh::trigger(target, EnemyAnim::Grabed);
    playMagicKickParticle(Partical_At_Enemy, target->transform().position());

    // The glow on both of them while the kick gathers, and the close-up beside the fighter.
    if (engine::SceneObject* glow = enemy->magicKickParticle()) glow->setActive(true);
    show(Partical_After_Player_Reached, true);
    if (PLayer_Magic_Kick_Pos_OBJ) {
        engine::Transform& closeUp = PLayer_Magic_Kick_Pos_OBJ->transform();
        closeUp.setParent(&transform(), false);
        closeUp.setLocalPosition(glm::vec3(0.0f));
        closeUp.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        show(PLayer_Magic_Kick_Pos_OBJ, true);
        // Its cameras look two thirds of the way from the fighter to its victim, chest
        // high: the fighter winding up and the victim held in front of it share the
        // picture left of the fight buttons, which fill the right of the screen.
        const glm::vec3 from = transform().position();
        const glm::vec3 aim = from + kCloseUpAimShare * (target->transform().position() - from) +
                              glm::vec3(0.0f, 1.3f, 0.0f);
        for (engine::Transform* c : closeUp.children())
            c->lookAt(aim);
    }
}

void PlayerCombat::startCallDOAttack() {
    startRoutine("Call_DOAttack", Call_DOAttack());
}

engine::Routine PlayerCombat::Call_DOAttack() {
    co_await engine::waitRealSeconds(0.0f);
    Set_Enemy_POs_Magic_Kick();
    playMagicKickParticle(Partical_At_Player_Pos, transform().position());
    doAttack(MAGICKICK, UNITSTATE::MAGICKICK, MAGICKICK.animTrigger);
}

void PlayerCombat::Set_Enemy_POs_Magic_Kick() {
    show(Partical_After_Player_Reached, false);
    engine::SceneObject* target = world().findWithTag(eh::kEnemyTag);
    if (IEnemyUnit* enemy = eh::unitOf(target); enemy && !enemy->isDeadUnit()) {
        if (engine::SceneObject* glow = enemy->magicKickParticle()) glow->setActive(false);
    }
    if (PLayer_Magic_Kick_Pos_OBJ && Cam) {
        PLayer_Magic_Kick_Pos_OBJ->transform().setParent(&Cam->transform(), false);
        show(PLayer_Magic_Kick_Pos_OBJ, false);
    }
}

void PlayerCombat::Make_Enemy_Idle_If_Not_Attacked() {
    for (engine::SceneObject* e : eh::enemies(world())) {
        engine::Log::info("READY CALLED MAKE ENEMY IDLE");
        IEnemyUnit* enemy = eh::unitOf(e);
        if (!enemy || isDownOrRising(enemy->enemyState())) continue;
        enemy->Ready();
        // A victim the kick missed would otherwise stand posed with its decisions off for
        // good; one the kick knocked down took its decisions back with the fall.
        if (!enemy->isDeadUnit() && !enemy->aiEnabled()) enemy->setAIEnabled(true);
    }
}
