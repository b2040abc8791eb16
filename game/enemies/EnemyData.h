#pragma once
// The enemy types and the pick-ups lying in the street, as data/enemies.json describes them.
#include <string>
#include <vector>

#include "arena/DamageObject.h"
#include "arena/Weapon.h"
#include "game/rigs/RigLook.h"

struct EnemyType {
    std::string name;   // also names its template: "Enemy_<name>"
    std::string style;  // the stance its moves are played in: "boxer", "brawler", "kickboxer"
    RigLook look;
    int hitPoints = 40;
    float walkSpeed = 1.95f;
    float walkBackwardSpeed = 1.2f;
    float attackInterval = 1.2f;
    float defendChance = 0.0f;  // per cent
    float hitRecoveryTime = 0.4f;
    float standUpTime = 1.1f;
    float KnockdownTimeout = 0.0f;
    float KnockdownUpForce = 5.0f;
    float KnockbackForce = 4.0f;
    float sightDistance = 10.0f;
    bool PickRandomAttack = false;
    bool canDefendDuringAttack = false;
    std::vector<DamageObject> attacks;  // the trigger of each is its move's name
};

struct EnemyRoster {
    std::vector<EnemyType> types;
    Weapon knife;
    Weapon stone;

    const EnemyType* find(const std::string& name) const;
};

std::string enemyTemplateName(const EnemyType& type);
