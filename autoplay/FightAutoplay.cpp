#include "autoplay/FightAutoplay.h"

#include <algorithm>
#include <cmath>

#include "arena/BreakableObject.h"
#include "arena/FloorEnds.h"
#include "arena/TrainingDummy.h"
#include "combat/InputManager.h"
#include "combat/PlayerCombat.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"

using enum UNITSTATE;

namespace {
// How often the thumb can press again, and how soon into a step a press queues the next one.
constexpr double kPressGap = 0.12;
constexpr double kQueueAfter = 0.15;
constexpr double kJumpKickDelay = 0.12;
constexpr float kDefaultReach = 1.0f;
constexpr float kDriftAllowed = 0.35f;
constexpr float kCrossingMargin = 0.3f;
constexpr float kLaneOffset = 1.2f;
constexpr float kProgress = 0.05f;
constexpr double kStuckFor = 1.5;
constexpr float kWithinReachOfEnemy = 0.3f;
constexpr float kReachMargin = 0.15f;  // inside the blow's box by this much, to be sure
constexpr float kJumpOverWithin = 2.0f;
constexpr double kJumpOverAfter = 0.8;  // seconds without getting round it
// The fighter's body and a little more: nearer the start wall than this it cannot stand.
constexpr float kRoomAtWall = 0.6f;
// How far ahead of an enemy it cannot get round the fighter walks out, for it to follow.
constexpr float kDrawOut = 2.5f;
}  // namespace

void FightAutoplay::bindOperations(engine::Operations<FightAutoplay>& ops) {
    ops.field<&FightAutoplay::fullPunchCombos>("fullPunchCombos")
        .field<&FightAutoplay::fullKickCombos>("fullKickCombos")
        .field<&FightAutoplay::jumpKicksLanded>("jumpKicksLanded")
        .field<&FightAutoplay::finished_>("finished");
}

bool FightAutoplay::setUp() {
    if (!fighter) {
        if (engine::SceneObject* player = world().findWithTag("Player"))
            fighter = player->getComponent<PlayerCombat>();
    }
    if (!input) input = world().findObjectOfType<InputManager>();
    return fighter && input;
}

void FightAutoplay::planGoals() {
    for (TrainingDummy* d : world().findObjectsOfType<TrainingDummy>()) {
        if (!enemiesOnly) dummies.emplace_back(d);
    }
    for (BreakableObject* p : world().findObjectsOfType<BreakableObject>()) {
        if (!enemiesOnly) props.emplace_back(p);
    }
    propCount = props.size();
    floorEnds_ = world().findObjectOfType<FloorEnds>();
    const glm::vec3 from = fighter->transform().position();
    auto nearer = [&](const auto& a, const auto& b) {
        return glm::length(a->transform().position() - from) <
               glm::length(b->transform().position() - from);
    };
    std::sort(dummies.begin(), dummies.end(), nearer);
    std::sort(props.begin(), props.end(), nearer);
    // Enemies already in the scene come first: nobody trains while being beaten up.
    if (world().findWithTag("Enemy")) goals.push_back({Move::FightEnemies, nullptr});
    for (const auto& d : dummies) {
        for (int i = 0; i < punchChainsPerDummy; ++i)
            goals.push_back({Move::PunchChain, &d->object()});
        for (int i = 0; i < kickChainsPerDummy; ++i)
            goals.push_back({Move::KickChain, &d->object()});
        for (int i = 0; i < jumpKicksPerDummy; ++i)
            goals.push_back({Move::JumpKick, &d->object()});
    }
    for (const auto& p : props)
        goals.push_back({Move::BreakProp, &p->object()});
    // Then whoever comes to fight, until nobody is left standing.
    goals.push_back({Move::FightEnemies, nullptr});
    planned = true;
    goalStarted = phaseStarted = lastProgressTime = world().time().time;
    engine::Log::info("autoplay: " + std::to_string(goals.size()) + " goals");
}

void FightAutoplay::update() {
    if (finished_ || !setUp() || world().time().time < holdUntil) return;
    if (!planned) planGoals();
    const double now = world().time().time;
    if (current >= goals.size()) {
        pushStick({0, 0});
        finished_ = true;
        engine::Log::info(summary());
        return;
    }
    Goal& goal = goals[current];
    if (goal.move == Move::FightEnemies) {
        fightEnemies(goal);
        return;
    }
    if (!goal.target) {
        nextGoal();
        return;
    }
    if (now - goalStarted > giveUpAfter) {
        giveUp(goal, "out of time");
        return;
    }
    if (phase == Phase::Approach) {
        approach(goal);
    } else if (phase == Phase::Attack) {
        attack(goal);
    } else if (fighterState() == IDLE && now - phaseStarted > 0.3) {
        nextGoal();
    }
}

glm::vec3 FightAutoplay::standingPointFor(const Goal& goal) const {
    // Every attack is made facing Right, towards -x: stand on the target's +x side, at the
    // distance where the move's box is centred on it.
    float reach = kDefaultReach;
    const auto& chain = goal.move == Move::KickChain || goal.move == Move::BreakProp
                            ? fighter->KickCombo
                            : fighter->PunchCombo;
    if (!chain.empty() && chain[0].collDistance > 0.0f) reach = chain[0].collDistance;
    const glm::vec3 t = goal.target ? goal.target->transform().position() : glm::vec3(0.0f);
    return {t.x + reach, 0.0f, t.z};
}

// Whether the chain's first blow lands on the target from where the fighter stands, facing
// Right: a wall may keep the fighter off its spot while the enemy stands within the blow.
bool FightAutoplay::inReach(const Goal& goal) const {
    if (!goal.target || fighter->PunchCombo.empty()) return false;
    const DamageObject& blow = fighter->PunchCombo[0];
    float radius = 0.0f;
    if (auto* capsule = goal.target->getComponent<engine::CapsuleCollider>())
        radius = capsule->radius();
    const glm::vec3 at = fighter->transform().position();
    const glm::vec3 t = goal.target->transform().position();
    const float ahead = at.x - t.x;  // facing Right, the blow lands towards -x
    const float halfBox = blow.CollSize * 0.5f;
    return ahead > blow.collDistance - halfBox + kReachMargin &&
           ahead < blow.collDistance + halfBox + radius - kReachMargin &&
           std::abs(at.z - t.z) < kDriftAllowed;
}

bool FightAutoplay::roomBeyond(const glm::vec3& spot) const {
    return !floorEnds_ || spot.x <= floorEnds_->startX - kRoomAtWall;
}

bool FightAutoplay::targetDrifted(const Goal& goal) const {
    if (!goal.target) return false;
    const glm::vec3 at = fighter->transform().position();
    const glm::vec3 want = standingPointFor(goal);
    return std::abs(want.x - at.x) > kDriftAllowed || std::abs(want.z - at.z) > kDriftAllowed;
}

void FightAutoplay::approach(const Goal& goal) {
    if (!goal.target) {
        nextGoal();
        return;
    }
    const UNITSTATE s = fighterState();
    if (s != IDLE && s != WALK && s != RUN) return;
    const glm::vec3 at = fighter->transform().position();
    const glm::vec3 want = standingPointFor(goal);
    const double now = world().time().time;
    if (glm::length(at - lastProgressAt) > kProgress) {
        lastProgressAt = at;
        lastProgressTime = now;
    } else if (now - lastProgressTime > kStuckFor) {
        // Something the fighter cannot walk round stands in the way.
        if (goal.move == Move::FightEnemies) {
            lastProgressTime = now;  // the enemy will come round; keep after it
        } else {
            giveUp(goal, "blocked");
            return;
        }
    }
    glm::vec3 heading = want;
    const glm::vec3 t = goal.target->transform().position();
    if (goal.move == Move::FightEnemies && !roomBeyond(want) && !inReach(goal)) {
        // The floor's start wall stands where the fighter would strike from, with the enemy
        // between them or in its doorway beyond the wall: every blow goes towards -x, so
        // none can reach it from here. Walk out ahead of it, round it when it stands in the
        // way, and let it follow onto the open floor, where there is room to get round it.
        behindSince = -1.0;
        const float lane = t.z + (t.z > 0.0f ? -kLaneOffset : kLaneOffset);
        const bool pastIt = at.x < t.x - kCrossingMargin || std::abs(at.z - t.z) >= kLaneOffset;
        heading = pastIt ? glm::vec3(t.x - kDrawOut, 0.0f, at.z) : glm::vec3(at.x, 0.0f, lane);
        const glm::vec2 gap(heading.x - at.x, heading.z - at.z);
        glm::vec2 stick(gap.x < 0.0f ? 1.0f : -1.0f, gap.y < 0.0f ? 1.0f : -1.0f);
        if (std::abs(gap.x) < arriveWithin) stick.x = 0.0f;
        if (std::abs(gap.y) < arriveWithin) stick.y = 0.0f;
        pushStick(stick);
        return;
    }
    // An enemy close behind follows the fighter round in its lane and keeps it from the
    // fighting side: the fighter jumps over it, pushing across it in the air.
    const bool closeBehind = goal.move == Move::FightEnemies && at.x < t.x &&
                             t.x - at.x < kJumpOverWithin && std::abs(at.z - t.z) < kLaneOffset;
    if (!closeBehind) {
        behindSince = -1.0;
    } else if (behindSince < 0.0) {
        behindSince = now;
    } else if (now - behindSince > kJumpOverAfter && s != RUN) {
        pushStick({-1.0f, 0.0f});
        press("Jump");
        behindSince = -1.0;
        return;
    }
    if (at.x < t.x + kCrossingMargin) {
        // On the wrong side: step out of the target's lane, towards the middle of the band,
        // and cross there rather than walk into it.
        const float lane = t.z + (t.z > 0.0f ? -kLaneOffset : kLaneOffset);
        heading = std::abs(at.z - lane) > arriveWithin ? glm::vec3(at.x, 0.0f, lane)
                                                       : glm::vec3(want.x, 0.0f, lane);
    }
    const glm::vec2 gap(heading.x - at.x, heading.z - at.z);
    // A moving enemy is close enough a little sooner than a dummy.
    const float within = goal.move == Move::FightEnemies ? kWithinReachOfEnemy : arriveWithin;
    const bool onTheSpot = heading == want && std::abs(gap.x) < within && std::abs(gap.y) < within;
    if (onTheSpot || (goal.move == Move::FightEnemies && inReach(goal))) {
        pushStick({0, 0});
        phase = Phase::Attack;
        phaseStarted = world().time().time;
        seenRecord = fighter->lastAttackRecord();
        seenIndex = fighter->attackIndex();
        seenState = s;
        stepsThisChain = 0;
        queuedThisStep = false;
        jumped = false;
        if (goal.move == Move::BreakProp) {
            auto* prop = goal.target->getComponent<BreakableObject>();
            propStruckBefore = prop ? prop->timesStruck() : 0;
        }
        return;
    }
    // A rightward push walks towards -x and an upward one into the depth (-z); slow down
    // near the spot so the fighter does not overshoot it.
    glm::vec2 stick(gap.x < 0.0f ? 1.0f : -1.0f, gap.y < 0.0f ? 1.0f : -1.0f);
    if (std::abs(gap.x) < arriveWithin) stick.x = 0.0f;
    if (std::abs(gap.y) < arriveWithin) stick.y = 0.0f;
    pushStick(stick);
}

void FightAutoplay::attack(const Goal& goal) {
    const double now = world().time().time;
    const UNITSTATE s = fighterState();
    if (goal.move == Move::JumpKick) {
        if (!jumped) {
            if (s == IDLE) {
                press("Jump");
                jumped = true;
                phaseStarted = now;
            }
            return;
        }
        if (s == JUMPING && now - phaseStarted > kJumpKickDelay) press("Kick");
        if (s == LAND || (s == IDLE && now - phaseStarted > 0.5)) {
            if (fighter->lastAttackRecord() == &fighter->JumpKickData) ++jumpKicksLanded;
            phase = Phase::Recover;
            phaseStarted = now;
        }
        return;
    }

    const bool punching = goal.move == Move::PunchChain;
    const bool fighting = goals[current].move == Move::FightEnemies;
    const char* action = punching ? "Punch" : "Kick";
    const UNITSTATE stepState = punching ? PUNCH : KICK;
    const int length =
        static_cast<int>(punching ? fighter->PunchCombo.size() : fighter->KickCombo.size());
    const void* record = fighter->lastAttackRecord();
    const int index = fighter->attackIndex();
    const bool newStep =
        s == stepState && (record != seenRecord || index != seenIndex || seenState != stepState);
    if (newStep) {
        // A chain that broke off starts counting again from its first step.
        stepsThisChain = index == 0 ? 1 : stepsThisChain + 1;
        queuedThisStep = false;
        phaseStarted = now;
    }
    seenRecord = record;
    seenIndex = index;
    seenState = s;

    if (goal.move == Move::BreakProp) {
        auto* prop = goal.target ? goal.target->getComponent<BreakableObject>() : nullptr;
        if (!prop || prop->timesStruck() > propStruckBefore) {
            phase = Phase::Recover;
            phaseStarted = now;
            return;
        }
        if (s == IDLE) press(action);
        return;
    }

    if (newStep && index == length - 1 && stepsThisChain == length) {
        if (punching) {
            ++fullPunchCombos;
        } else {
            ++fullKickCombos;
        }
        phase = Phase::Recover;
        phaseStarted = now;
        return;
    }
    if (s == IDLE && targetDrifted(goal) && !(fighting && inReach(goal))) {
        // The blows pushed the target away: walk up to it again.
        phase = Phase::Approach;
        lastProgressTime = now;
        return;
    }
    if (s == IDLE && now - lastPress > kPressGap) {
        press(action);
    } else if (s == stepState && !queuedThisStep && now - phaseStarted > kQueueAfter) {
        press(action);
        queuedThisStep = true;
    }
}

engine::SceneObject* FightAutoplay::nearestEnemy() const {
    engine::SceneObject* nearest = nullptr;
    float best = 0.0f;
    const glm::vec3 at = fighter->transform().position();
    for (engine::SceneObject* e : world().findAllWithTag("Enemy")) {
        const float d = glm::length(e->transform().position() - at);
        if (!nearest || d < best) {
            nearest = e;
            best = d;
        }
    }
    return nearest;
}

void FightAutoplay::fightEnemies(Goal& goal) {
    const double now = world().time().time;
    engine::SceneObject* enemy = nearestEnemy();
    if (enemy && std::none_of(enemiesMet.begin(), enemiesMet.end(),
                              [&](const engine::ObjectRef& r) { return r.get() == enemy; }))
        enemiesMet.emplace_back(enemy);
    if (!enemy || now - goalStarted > fightFor) {
        if (enemy) {
            giveUp(goal, "out of time");
        } else {
            nextGoal();
        }
        return;
    }
    if (goal.target != enemy) {
        goal.target = enemy;
        if (phase == Phase::Attack) phase = Phase::Approach;
    }
    // Each full chain is followed by the next one for as long as the fight lasts.
    const Goal chain{Move::PunchChain, goal.target};
    if (phase == Phase::Approach) {
        approach(goal);
    } else if (phase == Phase::Attack && holdBlows) {
        if (fighterState() == IDLE && targetDrifted(goal) && !inReach(goal)) {
            phase = Phase::Approach;
            lastProgressTime = now;
        }
    } else if (phase == Phase::Attack) {
        attack(chain);
    } else if (fighterState() == IDLE) {
        phase = Phase::Approach;
        lastProgressTime = now;
    }
}

bool FightAutoplay::inPosition() const {
    return !finished_ && current < goals.size() && goals[current].move == Move::FightEnemies &&
           phase == Phase::Attack && !stickHeld && inReach(goals[current]);
}

int FightAutoplay::enemiesDowned() const {
    int downed = 0;
    for (const auto& e : enemiesMet) {
        if (!e || !e->compareTag("Enemy")) ++downed;
    }
    return downed;
}

void FightAutoplay::giveUp(const Goal& goal, const char* why) {
    static constexpr const char* kMoves[] = {"punch chain", "kick chain", "jump kick", "prop",
                                             "fight"};
    ++goalsAbandoned;
    engine::Log::info(std::string("autoplay: gave up on the ") +
                      kMoves[static_cast<int>(goal.move)] + " at " +
                      (goal.target ? goal.target->name() : std::string("nothing")) + ", " + why);
    nextGoal();
}

void FightAutoplay::nextGoal() {
    ++current;
    phase = Phase::Approach;
    goalStarted = phaseStarted = lastProgressTime = world().time().time;
    if (fighter) lastProgressAt = fighter->transform().position();
}

void FightAutoplay::press(const char* action) {
    input->OnTouchScreenInputEvent(action, BUTTONSTATE::PRESS);
    input->OnTouchScreenInputEvent(action, BUTTONSTATE::RELEASE);
    lastPress = world().time().time;
}

void FightAutoplay::pushStick(glm::vec2 direction) {
    const bool resting = direction == glm::vec2(0.0f);
    if (resting && !stickHeld) return;
    input->OnTouchScreenJoystickEvent(direction);
    stickHeld = !resting;
}

UNITSTATE FightAutoplay::fighterState() const {
    return fighter ? fighter->unitState() : IDLE;
}

int FightAutoplay::dummyHits() const {
    int hits = 0;
    for (const auto& d : dummies) {
        if (d) hits += d->hitsTaken();
    }
    return hits;
}

int FightAutoplay::propsBroken() const {
    int broken = 0;
    for (const auto& p : props) {
        // A prop that removes itself when struck counts as broken too.
        if (!p || p->timesStruck() > 0) ++broken;
    }
    return broken;
}

std::string FightAutoplay::summary() const {
    const int combos = fullPunchCombos + fullKickCombos;
    std::string line =
        "autoplay: landed " + std::to_string(combos) + " full combo" + (combos == 1 ? "" : "s") +
        " (" + std::to_string(fullPunchCombos) + " punch, " + std::to_string(fullKickCombos) +
        " kick) and " + std::to_string(jumpKicksLanded) + " jump kick" +
        (jumpKicksLanded == 1 ? "" : "s") + ", " + std::to_string(dummyHits()) +
        " hits on the dumm" + (dummies.size() == 1 ? "y" : "ies") + "; broke " +
        std::to_string(propsBroken()) + " of " + std::to_string(propCount) + " props";
    // Counted among the enemies it went for: the fight's own line counts every one sent in.
    if (!enemiesMet.empty())
        line += "; downed " + std::to_string(enemiesDowned()) + " of " +
                std::to_string(enemiesMet.size()) + " enemies met";
    if (goalsAbandoned > 0) line += "; gave up on " + std::to_string(goalsAbandoned) + " moves";
    return line;
}
