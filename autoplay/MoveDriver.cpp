#include "autoplay/MoveDriver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arena/IEnemyUnit.h"
#include "autoplay/FightAutoplay.h"
#include "autoplay/InputDriving.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "game/scenes/FightControls.h"
#include "level/EnemyWaveSystem.h"
#include "level/EnemyWave_System.h"
#include "level/GameManager.h"
#include "level/IngameGui.h"
#include "level/PowerEffect.h"
#include "progression/StoredKeys.h"

using enum UNITSTATE;

namespace {

// The action each blow is pressed with (buttons and keys send the same), by tally kind.
struct MoveControl {
    MoveTally::Kind move;
    const char* action;  // a fight action, or the power button tapped
    const char* name;    // how the log names it
};
constexpr MoveControl kControls[] = {
    {MoveTally::Punch, "Punch", "punch"},
    {MoveTally::Kick, "Kick", "kick"},
    {MoveTally::Boxing, "AllinOne", "boxing punch"},
    {MoveTally::Grab, "GrabCombo", "grab"},
    {MoveTally::GrabCombo, "GRABCOMBO", "grab combo"},
    {MoveTally::MagicKick, "MAGICKICK", "magic kick"},
    {MoveTally::RunningPunch, "runpunch", "running punch"},
    {MoveTally::RunningKick, "runKick1", "running kick"},
    {MoveTally::PowerStrike, "runkick", "power strike"},
    {MoveTally::Fire, kFirePowerButtonName, "fire storm"},
    {MoveTally::Meteor, kMeteorPowerButtonName, "meteors"},
};

const MoveControl& controlOf(MoveTally::Kind move) {
    return *std::find_if(std::begin(kControls), std::end(kControls),
                         [move](const MoveControl& c) { return c.move == move; });
}

constexpr double kGrabPressAfter = 0.12;  // into a chain step, the press that queues the next
constexpr double kLaunchSeenWithin = 0.5;

bool isPower(MoveTally::Kind move) {
    return move == MoveTally::Fire || move == MoveTally::Meteor;
}

bool onItsFeet(UNITSTATE s) {
    return s != KNOCKDOWN && s != KNOCKDOWNGROUNDED && s != GROUNDHIT && s != STANDUP && s != DEATH;
}

// The power button takes a tap: shown (there is room, and for the meteors one enemy alone)
// and its cool-down over.
bool powerOffered(engine::World& world, const char* button, bool coolingDown) {
    engine::SceneObject* b = world.find(button);
    auto* tap = b ? b->getComponent<engine::Button>() : nullptr;
    return tap && tap->enabled() && !coolingDown;
}

void fillDamage(const PlayerCombat& p, FightView& view) {
    auto& d = view.damage;
    d[MoveTally::Punch] = p.PunchCombo.empty() ? 0 : p.PunchCombo.front().damage;
    d[MoveTally::Kick] = p.KickCombo.empty() ? 0 : p.KickCombo.front().damage;
    // The boxing button throws one of its punches at random: reckon with the hardest.
    d[MoveTally::Boxing] =
        std::max({p.BoxingPunch1.damage, p.BoxingPunch2.damage, p.BoxingPunch3.damage,
                  p.BoxingPunch4.damage, p.BoxingPunch5.damage});
    d[MoveTally::Grab] = p.grabCombo.damage;
    d[MoveTally::GrabCombo] = 0;
    for (const DamageObject& step : p.GRABCOMBO)
        d[MoveTally::GrabCombo] += step.damage;
    d[MoveTally::MagicKick] = p.MAGICKICK.damage;
    d[MoveTally::RunningPunch] = p.RunningPunch.damage;
    d[MoveTally::RunningKick] = p.RunningKick.damage;
    d[MoveTally::PowerStrike] = p.RunningKick.damage;
}

}  // namespace

bool MoveDriver::look(engine::World& world, FightView& view) {
    engine::SceneObject* player = world.findWithTag("Player");
    fighter_ = player ? player->getComponent<PlayerCombat>() : nullptr;
    if (!fighter_) return false;
    fillDamage(*fighter_, view);
    const glm::vec3 at = player->transform().position();
    engine::SceneObject* nearest = nullptr;
    float nearestGap = 0.0f;
    int standing = 0;
    for (engine::SceneObject* e : world.findAllWithTag(GameManager::kEnemyTag)) {
        auto* unit = e->getComponent<IEnemyUnit>();
        if (!unit || unit->isDeadUnit()) continue;
        ++standing;
        const glm::vec3 p = e->transform().position();
        const float gap = glm::length(glm::vec2(p.x - at.x, p.z - at.z));
        if (gap < movereach::kCrowd) ++view.near;
        if (!nearest || gap < nearestGap) {
            nearest = e;
            nearestGap = gap;
        }
    }
    target_ = nearest;
    if (nearest) {
        const glm::vec3 p = nearest->transform().position();
        auto* health = nearest->getComponent<HealthSystem>();
        view.hasTarget = true;
        view.targetHp = health ? health->CurrentHp : 0;
        view.targetAhead = at.x - p.x;  // every blow is made facing towards -x
        view.targetLane = std::abs(at.z - p.z);
        const IEnemyUnit* unit = nearest->getComponent<IEnemyUnit>();
        view.targetStanding = onItsFeet(unit->enemyState());
        view.targetOnScreen = unit->meshVisible();
    }
    engine::SceneObject* hud = world.findWithTag(IngameGui::kTag);
    auto* gui = hud ? hud->getComponent<IngameGui>() : nullptr;
    view.fireOffered =
        powerOffered(world, kFirePowerButtonName, gui && gui->is_Waiting_For_Hurricane);
    view.meteorOffered =
        powerOffered(world, kMeteorPowerButtonName, gui && gui->is_Waiting_For_Sword);
    view.powerKills = engine::settings(world).getInt(StoredKeys::Intant_Power_Kill);
    view.leftInLevel = enemiesLeftInLevel(world, standing);
    return true;
}

int MoveDriver::enemiesLeftInLevel(engine::World& world, int standing) {
    if (auto* waves = world.findObjectOfType<EnemyWave_System>())
        return waves->totalEnemies_Left_InLevel();
    if (auto* areas = world.findObjectOfType<EnemyWaveSystem>())
        return areas->total_Enemies_To_Be_Spawned_In_This_Level;
    return standing;  // no wave system (the training yard): whoever stands is all there is
}

void MoveDriver::update(engine::World& world, FightAutoplay& fight, MoveTally& tally) {
    checkPowerLaunched(world, tally);
    if (moving_) {
        fight.holdBlows = true;
        fight.holdUntil = world.time().time + 0.1;
        step(world);
        return;
    }
    FightView view;
    view.landed = tally.counts();
    if (!look(world, view)) return;
    if (target_ != triedOn_) {
        triedOn_ = target_;
        tries_.fill(0);
    }
    for (int k = 0; k < MoveTally::kKinds; ++k)
        view.missed[k] = tries_[k] >= kTriesPerEnemy && view.landed[k] == 0;
    auto* health = fighter_->object().getComponent<HealthSystem>();
    view.fighterHurt = health && health->CurrentHp * 100 < health->MaxHp * kHurtPercent;
    MoveChoice choice = chooseMove(view);
    const double now = world.time().time;
    // An enemy kept back for a power that will not come is fought after all, and so is any
    // while the fighter is hurt.
    if (choice.act == MoveChoice::Act::Hold &&
        (view.fighterHurt || (target_ && target_ == givenUp_)))
        choice = {};
    if (choice.act != MoveChoice::Act::Hold) {
        heldBack_ = nullptr;
    } else if (heldBack_ != target_) {
        heldBack_ = target_;
        heldSince_ = now;
    } else if (now - heldSince_ > kHoldAtMost / 2.0 && view.landed[MoveTally::Meteor] == 0 &&
               tries_[MoveTally::Meteor] < kTriesPerEnemy) {
        tries_[MoveTally::Meteor] = kTriesPerEnemy;  // the meteors will not come: the rest may
    } else if (now - heldSince_ > kHoldAtMost) {
        givenUp_ = target_;
        engine::Log::info("autoplay: no power came for " + target_->name() +
                          "; the fight takes it");
    }
    fight.holdBlows = choice.act != MoveChoice::Act::FightOn;
    if (choice.act != MoveChoice::Act::Make || launched_) {
        waitingFor_.reset();
        return;
    }
    // A blow is struck from where the fight walked up to, the stick at rest.
    const bool fromHere = isPower(choice.move) || choice.move == MoveTally::PowerStrike;
    if (fighter_->unitState() != IDLE || !inReachFor(choice.move, view) ||
        (!fromHere && !fight.inPosition())) {
        // Only the time the fighter is free to walk up counts, not a stagger or a fall.
        const UNITSTATE s = fighter_->unitState();
        const bool free = s == IDLE || s == WALK || s == RUN;
        if (waitingFor_ != choice.move) {
            waitingFor_ = choice.move;
            waitingFree_ = 0.0;
        } else if (free && (waitingFree_ += world.time().deltaTime) > kReachAtMost) {
            // The enemy stays out of reach (beyond an end wall, say): another move for it.
            tries_[choice.move] = kTriesPerEnemy;
            waitingFor_.reset();
        }
        return;
    }
    waitingFor_.reset();
    start(world, choice.move);
}

void MoveDriver::start(engine::World& world, MoveTally::Kind move) {
    const MoveControl& control = controlOf(move);
    engine::Log::info(std::string("autoplay: ") + control.name +
                      (target_ ? " at " + target_->name() : std::string()));
    if (isPower(move)) {
        effectsBefore_ = world.findObjectsOfType<PowerEffect>().size();
        ++tries_[move];
        if (InputDriving::tapButton(world, control.action)) {
            launched_ = move;
            launchedAt_ = world.time().time;
        }
        return;
    }
    ++tries_[move];
    InputDriving::pressAction(world, control.action);
    moving_ = move;
    movingSince_ = world.time().time;
    left_idle_ = false;
    grabStep_ = 0;
    grabStepAt_ = movingSince_;
}

// A move runs until the fighter stands idle again; the grab combo's steps are each followed
// by the press that queues the next, while the step plays.
void MoveDriver::step(engine::World& world) {
    const double now = world.time().time;
    if (!fighter_) {
        moving_.reset();
        return;
    }
    const UNITSTATE s = fighter_->unitState();
    if (s != IDLE) left_idle_ = true;
    if (*moving_ == MoveTally::GrabCombo && s == UNITSTATE::GRABCOMBO) {
        const int index = fighter_->attackIndex();
        if (index != grabStep_) {
            grabStep_ = index;
            grabStepAt_ = now;
        }
        const int last = static_cast<int>(fighter_->GRABCOMBO.size()) - 1;
        if (grabStep_ >= 0 && grabStep_ < last && now - grabStepAt_ > kGrabPressAfter &&
            grabStepAt_ >= 0.0) {
            InputDriving::pressAction(world, controlOf(MoveTally::GrabCombo).action);
            grabStepAt_ = -1.0;  // this step's press is made
        }
    }
    const bool over = (left_idle_ && s == IDLE) || now - movingSince_ > kMoveAtMost ||
                      (!left_idle_ && now - movingSince_ > 0.5);
    if (over) moving_.reset();
}

void MoveDriver::checkPowerLaunched(engine::World& world, MoveTally& tally) {
    if (!launched_) return;
    if (world.findObjectsOfType<PowerEffect>().size() > effectsBefore_) {
        tally.powerLaunched(*launched_);
        launched_.reset();
    } else if (world.time().time - launchedAt_ > kLaunchSeenWithin) {
        engine::Log::info("autoplay: the power button did not take the tap");
        launched_.reset();
    }
}
