#include "game/enemies/EnemyTemplates.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "combat/HealthSystem.h"
#include "combat/UnitAnimator.h"
#include "enemies/EnemyAI.h"
#include "enemies/WeaponPickup.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "game/effects/EffectTemplates.h"
#include "game/enemies/EnemyAnimatorController.h"
#include "game/enemies/EnemyDataReader.h"
#include "game/enemies/EnemyProps.h"
#include "game/fighters/UnitModel.h"
#include "game/rigs/HumanoidRig.h"
#include "game/rigs/RigJoints.h"
#include "game/rigs/UnitBody.h"

namespace {

constexpr float kModelYawFacingPlusX = 90.0f;  // the rig faces +z; the unit's Left is +x
constexpr float kNearestSpawn = 3.0f;
constexpr float kSpawnSpacing = 1.0f;
constexpr float kFightingSide = -1.0f;  // attacks face Right, towards -x
constexpr float kRowDepths[] = {0.0f, 1.2f, -1.2f, 2.4f};
constexpr float kRowFan = 0.5f;
constexpr float kDepthLimit = 3.5f;   // inside the band of +-4 the fighter walks in
constexpr int kFormationSize = 12;    // the formation's spots; more enemies stand in ranks
constexpr int kLanes = 10;            // spots across the band in each rank
constexpr float kFirstRank = 6.0f;    // the ranks start behind the formation
constexpr float kRankSpacing = 0.8f;  // a body's width and a little
// The wall probe looks this far ahead along the walk, so a wall at an enemy's back does not
// hold it in place.
constexpr float kLookahead = 0.4f;

// The list of enemy templates each world registered, for spawning groups.
struct EnemyTypeList {
    explicit EnemyTypeList(engine::World&) {}
    std::vector<std::string> names;
    int spawned = 0;  // numbers the spawned enemies so each has a name of its own
};

engine::SceneObject* findJoint(engine::SceneObject* root, std::string_view name) {
    if (root->name() == name) return root;
    for (engine::Transform* c : root->transform().children())
        if (engine::SceneObject* f = findJoint(&c->object(), name)) return f;
    return nullptr;
}

// The data lists each move with its own record. An enemy attacking in order starts the
// entry it is at and then takes the record of the entry after it (hit box, damage and the
// wait until Ready), so each entry of its list carries the move it starts and the record of
// the move before: then every move plays with its own record.
std::vector<DamageObject> attackListFor(const EnemyType& t) {
    const std::size_t n = t.attacks.size();
    if (t.PickRandomAttack || n < 2) return t.attacks;
    std::vector<DamageObject> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        DamageObject entry = t.attacks[(i + n - 1) % n];
        entry.animTrigger = t.attacks[i].animTrigger;
        list.push_back(std::move(entry));
    }
    return list;
}

void applyType(EnemyAI& ai, const EnemyType& t) {
    ai.AttackList = attackListFor(t);
    ai.PickRandomAttack = t.PickRandomAttack;
    ai.walkSpeed = t.walkSpeed;
    ai.walkBackwardSpeed = t.walkBackwardSpeed;
    ai.attackInterval = t.attackInterval;
    ai.defendChance = t.defendChance;
    ai.hitRecoveryTime = t.hitRecoveryTime;
    ai.standUpTime = t.standUpTime;
    ai.KnockdownTimeout = t.KnockdownTimeout;
    ai.KnockdownUpForce = t.KnockdownUpForce;
    ai.KnockbackForce = t.KnockbackForce;
    ai.sightDistance = t.sightDistance;
    ai.canDefendDuringAttack = t.canDefendDuringAttack;
}

// A violet glow that gathers round the magic kick's victim while the kick winds up.
engine::SceneObject* addMagicKickGlow(engine::World& world, engine::SceneObject* enemy, float h) {
    engine::SceneObject* glow = world.createObject("MagicKickGlow", enemy);
    glow->transform().setLocalPosition({0.0f, 0.5f * h, 0.0f});
    auto* e = glow->addComponent<engine::ParticleEmitter>();
    e->loop = true;
    e->burstCount = 6;
    e->emissionRate = 40.0f;
    e->maxParticles = 60;
    e->lifetimeMin = 0.35f;
    e->lifetimeMax = 0.6f;
    e->speedMin = 0.4f;
    e->speedMax = 1.4f;
    e->startRadius = 0.45f;
    e->direction = {0.0f, 1.0f, 0.0f};
    e->spreadAngle = 60.0f;
    e->startColour = {0.75f, 0.45f, 1.0f, 0.9f};
    e->endColour = {0.35f, 0.2f, 1.0f, 0.0f};
    e->startSize = 0.45f;
    e->endSize = 0.1f;
    e->additive = true;
    glow->setActive(false);
    return glow;
}

engine::SceneObject* buildEnemy(engine::World& world, const EnemyType& t,
                                const engine::ControllerPtr& controller) {
    const float h = 1.8f * t.look.height;
    engine::SceneObject* enemy = world.createObject(t.name);
    enemy->setTag("Enemy");
    enemy->setLayer(engine::Layers::index("Enemy"));

    auto* health = enemy->addComponent<HealthSystem>();
    health->MaxHp = t.hitPoints;
    health->CurrentHp = t.hitPoints;
    const auto [body, capsule] = addUnitBody(*enemy, h, 0.32f * t.look.bulk, 70.0f * t.look.bulk);

    // An enemy lands from a knock-down, never from a jump: the floor takes the whole body.
    const auto [model, animator, bridge] = buildUnitModel(
        world, t.look, enemy, kModelYawFacingPlusX, controller, effects::kKnockDownSlam);

    auto* ai = enemy->addComponent<EnemyAI>();
    applyType(*ai, t);
    ai->enableAI = true;
    ai->pickARandomName = true;
    ai->CollisionLayer = engine::LayerMask::of({"Environment", "Default"});
    ai->lookaheadDistance = kLookahead;
    ai->rb = body;
    ai->capsule = capsule;
    ai->animator = bridge;
    if (engine::SceneObject* hand = findJoint(model, rig::kHandR)) ai->weaponBone = hand;
    takeVisibleMesh(*ai, model);
    // A power strike dashes to this point in front of the enemy and kicks from there.
    engine::SceneObject* kickPoint = world.createObject("RunningKickPoint", model);
    kickPoint->transform().setLocalPosition({0.0f, 0.0f, 1.2f});
    bridge->Pos_For_Running_Kick = kickPoint;
    // Every street enemy may be walked round the fighter; the magic kick's glow rides on it.
    ai->Allow_Cross_Wall_Enemy = true;
    ai->Partical_For_Magic_Kick = addMagicKickGlow(world, enemy, h);
    return enemy;
}

Weapon streetWeapon(const Weapon& data, const char* inHand) {
    Weapon w = data;
    w.playerHandPrefab = inHand;
    DamageObject& d = w.damageObject;
    d.animTrigger = kThrowTrigger;
    // Thrown from under five metres: the box reaches from the thrower to that far.
    d.CollSize = 5.0f;
    d.collDistance = 2.5f;
    d.collHeight = 1.2f;
    return w;
}

engine::SceneObject* buildPickup(engine::World& world, const char* name, const char* tag,
                                 const Weapon& weapon, bool knife) {
    engine::SceneObject* area = world.createObject(name);
    area->setTag(tag);
    auto* trigger = area->addComponent<engine::SphereCollider>();
    trigger->setRadius(0.6f);
    trigger->setCenter({0.0f, 0.4f, 0.0f});
    trigger->setIsTrigger(true);
    engine::SceneObject* item = world.createObject(knife ? "Knife" : "Stone", area);
    auto* pickup = item->addComponent<WeaponPickup>();
    pickup->weapon = weapon;
    pickup->SFX = "PickUp";
    pickup->pickupEffect = std::string(effects::kPickupGlint);
    engine::SceneObject* look = knife ? buildKnifeProp(world, item) : buildStoneProp(world, item);
    // Lying flat on the street.
    look->transform().setLocalPosition({0.0f, knife ? 0.015f : 0.06f, 0.0f});
    return area;
}

engine::SceneObject* buildInHand(engine::World& world, const char* name, bool knife) {
    engine::SceneObject* held = world.createObject(name);
    // Only a knife falls out of the hand when its holder is knocked down.
    if (knife) held->setTag("Hand_Knife");
    engine::SceneObject* look = knife ? buildKnifeProp(world, held) : buildStoneProp(world, held);
    // The hand's local -y runs out of the fist.
    look->transform().setLocalPosition({0.0f, -0.09f, 0.0f});
    return held;
}

}  // namespace

void registerEnemyTemplates(engine::World& world, const EnemyRoster& roster) {
    engine::Resources& resources = world.system<engine::Resources>();
    auto& list = world.system<EnemyTypeList>();
    list.names.clear();
    for (const EnemyType& t : roster.types) {
        auto data = std::make_shared<const EnemyType>(t);
        // Knife and stone share the throw; the clip takes the knife's length.
        engine::ControllerPtr controller =
            buildEnemyController(t, roster.knife.damageObject.duration);
        const std::string name = enemyTemplateName(t);
        resources.registerTemplate(name, [data, controller](engine::World& w) {
            return buildEnemy(w, *data, controller);
        });
        list.names.push_back(name);
    }
    Weapon knife = streetWeapon(roster.knife, kKnifeInHand);
    Weapon stone = streetWeapon(roster.stone, kStoneInHand);
    resources.registerTemplate(kKnifePickup, [knife](engine::World& w) {
        return buildPickup(w, kKnifePickup, "Knife", knife, true);
    });
    resources.registerTemplate(kStonePickup, [stone](engine::World& w) {
        return buildPickup(w, kStonePickup, "Stone", stone, false);
    });
    resources.registerTemplate(kKnifeInHand,
                               [](engine::World& w) { return buildInHand(w, kKnifeInHand, true); });
    resources.registerTemplate(
        kStoneInHand, [](engine::World& w) { return buildInHand(w, kStoneInHand, false); });
}

EnemyRoster registerEnemyTemplates(engine::World& world) {
    EnemyRoster roster = readEnemyRoster(kEnemiesDataFile, gameFighterNameChecks());
    registerEnemyTemplates(world, roster);
    return roster;
}

std::vector<std::string> enemyTypeTemplates(engine::World& world) {
    return world.system<EnemyTypeList>().names;
}

glm::vec3 groupSpot(int i, glm::vec3 around) {
    // All on the side the fighter strikes (every attack is thrown facing -x).
    if (i < kFormationSize) {
        // Rows of three from three to five metres out, the next rows a step in front or
        // behind, each row slightly fanned in depth, all inside the band the fight is held in.
        const int column = i % 3;
        const float reach = kNearestSpawn + kSpawnSpacing * static_cast<float>(column);
        const float rowDepth = kRowDepths[(i / 3) % std::size(kRowDepths)];
        const float fan = kRowFan * static_cast<float>(column - 1);
        // The whole formation fits the band: its centre keeps away from the edges.
        const float centre = std::clamp(around.z, -kDepthLimit + kRowFan - kRowDepths[2],
                                        kDepthLimit - kRowFan - kRowDepths[3]);
        return {around.x + kFightingSide * reach, around.y, centre + rowDepth + fan};
    }
    // A crowd beyond the formation waits in ranks across the whole band, one spot each, and
    // walks in: stacked on the formation's spots it would be a pile that nobody can fight.
    // Ranks of ten, and of nine in the gaps between them, so the ranks behind look through.
    const int k = i - kFormationSize;
    const int pair = k / (2 * kLanes - 1);
    const int inPair = k % (2 * kLanes - 1);
    const bool gapRank = inPair >= kLanes;
    const int rank = 2 * pair + (gapRank ? 1 : 0);
    const int lane = gapRank ? inPair - kLanes : inPair;
    const float laneWidth = 2.0f * kDepthLimit / static_cast<float>(kLanes - 1);
    const float z = -kDepthLimit + laneWidth * (static_cast<float>(lane) + (gapRank ? 0.5f : 0.0f));
    const float reach = kFirstRank + kRankSpacing * static_cast<float>(rank);
    return {around.x + kFightingSide * reach, around.y, z};
}

std::vector<engine::SceneObject*> spawnEnemyGroup(engine::World& world, int count,
                                                  glm::vec3 around) {
    std::vector<engine::SceneObject*> spawned;
    const std::vector<std::string> types = enemyTypeTemplates(world);
    if (types.empty()) {
        engine::Log::error("No enemy templates are registered; no enemies to spawn");
        return spawned;
    }
    engine::Resources& resources = world.system<engine::Resources>();
    int& numbered = world.system<EnemyTypeList>().spawned;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 at = groupSpot(i, around);
        const std::string& type = types[static_cast<std::size_t>(i) % types.size()];
        if (engine::SceneObject* e = resources.spawn(type, at, glm::quat(1, 0, 0, 0))) {
            e->setName(e->name() + "-" + std::to_string(++numbered));
            spawned.push_back(e);
        }
    }
    return spawned;
}

std::vector<engine::SceneObject*> placePickups(engine::World& world, glm::vec3 around) {
    std::vector<engine::SceneObject*> placed;
    engine::Resources& resources = world.system<engine::Resources>();
    const struct {
        const char* name;
        glm::vec3 offset;
    } spots[] = {// On the enemies' way in, on the side they come from.
                 {kKnifePickup, {-2.0f, 0, 1.6f}},
                 {kStonePickup, {-2.4f, 0, -1.6f}},
                 {kKnifePickup, {-3.5f, 0, 2.8f}},
                 {kStonePickup, {-3.5f, 0, -2.8f}}};
    for (const auto& s : spots) {
        if (!resources.hasTemplate(s.name)) continue;
        if (engine::SceneObject* p =
                resources.spawn(s.name, around + s.offset, glm::quat(1, 0, 0, 0)))
            placed.push_back(p);
    }
    return placed;
}
