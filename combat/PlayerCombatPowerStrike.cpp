// The power strike: a stored power kill buys a dash to an enemy's running-kick point and a
// running kick there, turning round first when the enemy stands behind the fighter.
#include <glm/geometric.hpp>

#include "combat/EnemyHandling.h"
#include "combat/PlayerAnimParameters.h"
#include "combat/PlayerCombat.h"
#include "combat/UIJoystick.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using enum UNITSTATE;
namespace eh = enemyhandling;

namespace {

constexpr const char* kStoreTag = "store_item_controller";
constexpr const char* kMainCameraTag = "MainCamera";

// The point on the enemy's model that the dash runs to; the enemy itself when it has none.
engine::SceneObject* approachPointOf(engine::SceneObject* enemy) {
    auto* model = enemy->getComponentInChildren<UnitAnimator>();
    if (model && model->Pos_For_Running_Kick) return model->Pos_For_Running_Kick.get();
    return enemy;
}

}  // namespace

void PlayerCombat::faceTarget(const engine::SceneObject* target) {
    if (isFacingTarget(target)) {
        engine::Log::info("mere samny he hai enemy");
        return;
    }
    is_DirectionChanged = true;
    if (currentDirection == DIRECTION::Left) {
        engine::Log::info("right ki trf muu kr rhy hain");
        currentDirection = DIRECTION::Right;
    } else {
        engine::Log::info("left ki trf muu kr rhy hain");
        currentDirection = DIRECTION::Left;
    }
}

void PlayerCombat::PowerStrike() {
    if (animator) animator->SetAnimatorBool(PlayerAnim::Run, false);
    releaseGrab();
    if (!RunningKick.hasTrigger()) return;

    const std::vector<engine::SceneObject*> enemies = eh::enemies(world());
    if (enemies.empty()) {
        doAttack(RunningKick, ATTACK, "Kick");
        return;
    }
    engine::SceneObject* target = nullptr;
    if (enemies.size() == 1) {
        target = enemies.front();
        IEnemyUnit* enemy = eh::unitOf(target);
        if (!enemy || !enemy->meshVisible()) return;
    } else {
        Enemy_Selected.reset();
        for (engine::SceneObject* e : enemies) {
            if (IEnemyUnit* enemy = eh::unitOf(e); enemy && !enemy->isDeadUnit())
                Enemy_Selected = e;
        }
        if (!Enemy_Selected) {
            engine::Log::info("YHA PR AYA HOUN ATTACK KRNY NO POS");
            doAttack(RunningKick, ATTACK, "Kick");
            return;
        }
        engine::Log::info("YHA SY POS DY RHA HOUN BHT SY ENEMY THY JW MERE SAMNY THA OS KI POS");
        target = Enemy_Selected.get();
        if (!eh::unitOf(target)->meshVisible()) return;
    }

    // Spent from here on: the camera's move, the stored kill, the held stick and buttons.
    if (engine::SceneObject* camera = world().findWithTag(kMainCameraTag)) {
        if (auto* move = camera->getComponent<engine::Animator>()) move->setEnabled(true);
    }
    if (engine::SceneObject* store = world().findWithTag(kStoreTag))
        store->sendMessage(eh::Sends::consume_power_strike);
    if (UIJoystick* stick = joystick()) stick->Stop_JoyStick_During_Grab = true;
    eh::tellHud(world(), LevelMessages::Remove_Ui_Buttons);
    Can_Get_Hit = false;

    faceTarget(target);
    if (enemies.size() == 1) engine::Log::info("AIK HE ENEMY THA OS KI POS DENE AYA HOUN");
    strikeTarget_ = target;
    Dest_Pos = approachPointOf(target);
    IS_Allow_Move = true;
}

// Every attack is made facing Right unless the turn flag sends it Left (doAttack), and the
// flag alone says which way the kick goes: it is set when the target stands on the +x side,
// whether or not the fighter turned on the way. A fighter that turned Right to an enemy in
// front, or that already faced Left to one behind, would otherwise kick away from it, and so
// would one that the dash carried past its target's middle.
void PlayerCombat::aimArrivalKick() {
    const float x = transform().position().x;
    is_DirectionChanged = strikeTarget_ ? strikeTarget_->transform().position().x > x
                                        : currentDirection == DIRECTION::Left;
    strikeTarget_.reset();
}

void PlayerCombat::powerStrikeDashStep() {
    if (!Dest_Pos) {
        // The target went while the dash ran: the kick lands where the fighter is.
        IS_Allow_Move = false;
        aimArrivalKick();
        Call_Do_Attack();
        return;
    }
    const glm::vec3 here = transform().position();
    const glm::vec3 to = Dest_Pos->transform().position();
    const glm::vec3 gap = to - here;
    const float distance = glm::length(gap);
    // A fixed step per frame, whatever the frame's length: the dash is a blur.
    transform().setPosition(
        distance <= kDashStepPerFrame ? to : here + gap / distance * kDashStepPerFrame);
    if (glm::distance(transform().position(), to) >= kArrivedWithin) return;
    IS_Allow_Move = false;
    if (Enemy_Selected) faceTarget(Enemy_Selected.get());
    aimArrivalKick();
    Call_Do_Attack();
}

void PlayerCombat::Call_Do_Attack() {
    Enemy_Selected.reset();
    doAttack(RunningKick, ATTACK, "Kick");
}
