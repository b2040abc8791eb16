#pragma once
// One playable fighter as data/fighters.json describes it: who it is, how it looks, how it
// moves, how it takes hits, and every attack record it fights with.
#include <string>
#include <vector>

#include "arena/DamageObject.h"
#include "game/rigs/RigLook.h"

struct FighterMovement {
    float walkSpeed = 3.0f;
    float runSpeed = 6.0f;
    float ZSpeed = 1.5f;
    float JumpForce = 8.0f;
    float AirAcceleration = 3.0f;
    float AirMaxSpeed = 3.0f;
    float landRecoveryTime = 0.1f;
    std::string jumpUpVoice;
    std::string jumpLandVoice;
};

// How the fighter takes punishment.
struct FighterToughness {
    int maxHp = 100;
    float hitRecoveryTime = 0.4f;
    float hitKnockBackForce = 1.5f;
    int knockdownHitCount = 3;
    float KnockdownUpForce = 5.0f;
    float KnockbackForce = 4.0f;
    float KnockdownStandUpTime = 0.8f;
    std::string hitVoiceSFX;
    std::string knockdownVoiceSFX;
    std::string deathVoiceSFX;
    std::string defenceHitSFX;
    std::string dropSFX;
};

// The attack records, named as the fighter's combat component names them.
struct FighterAttacks {
    std::vector<DamageObject> PunchCombo;
    std::vector<DamageObject> KickCombo;
    std::vector<DamageObject> GRABCOMBO;
    std::vector<DamageObject> BaseBallBat_Attack;
    std::vector<DamageObject> SwordAttack;
    DamageObject grabCombo{0, nullptr};
    DamageObject MAGICKICK{0, nullptr};
    DamageObject JumpKickData{0, nullptr};
    DamageObject GroundPunchData{0, nullptr};
    DamageObject GroundKickData{0, nullptr};
    DamageObject RunningPunch{0, nullptr};
    DamageObject RunningKick{0, nullptr};
    DamageObject BoxingPunch1{0, nullptr};
    DamageObject BoxingPunch2{0, nullptr};
    DamageObject BoxingPunch3{0, nullptr};
    DamageObject BoxingPunch4{0, nullptr};
    DamageObject BoxingPunch5{0, nullptr};

    // Every record, chains first, in the order above.
    std::vector<const DamageObject*> all() const;
};

struct FighterData {
    int number = 0;  // 1 to 3, as the selection screens count them
    std::string name;
    std::string style;  // a word for the menus: "boxer", "brawler", "kickboxer"
    RigLook look;
    FighterMovement movement;
    FighterToughness toughness;
    FighterAttacks attacks;
};

// The pistol every fighter carries in shooting levels.
struct FighterGun {
    int timesToUse = 1000;
    std::string useSound;
    DamageObject attack{0, nullptr};  // its trigger plays the shot; the bullet deals the damage
};

struct FighterRoster {
    std::vector<FighterData> fighters;  // by number, without gaps, from 1
    FighterGun gun;

    // Null when there is no fighter of that number.
    const FighterData* find(int number) const;
};
