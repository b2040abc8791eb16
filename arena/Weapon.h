#pragma once
// A weapon a fighter can carry: its attack, its charges and what is left when it breaks.
// Templates are named; the spawned in-hand copy is kept apart from the template's name.
#include <string>

#include "arena/DEGENERATETYPE.h"
#include "arena/DamageObject.h"
#include "engine/core/SceneObject.h"

// What a unit sends an item it takes off the floor; the item's pick-up (enemies' side) binds it.
struct ItemMessages {
    KE_NAME(OnPickup);  // the argument is the unit picking the item up
};

struct Weapon {
    // A use costs one charge; never below 0.
    void useWeapon();
    // A weapon that wears on hits loses a charge; on its last charge it sounds like breaking.
    void onHitSomething();
    // Leaves the broken remains where the in-hand copy is.
    void BreakWeapon();

    std::string weaponName;              // "Knife", "Rock", "Gun" pick the projectile
    std::string playerHandPrefab;        // template of the in-hand object
    engine::ObjectRef playerHandObject;  // the in-hand copy once equipped
    std::string WeaponEndState;          // template of the broken remains
    int timesToUse = 1;
    DEGENERATETYPE degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
    DamageObject damageObject{0, nullptr};
    std::string useSound;
    std::string breakSound;
};
