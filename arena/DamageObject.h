#pragma once
// One attack: how it starts, what it does to the target and where its hit box sits. Each unit
// owns its records; the hit test and the defender read them by reference for one hit.
#include <string>

#include "engine/core/SceneObject.h"

struct DamageObject {
    DamageObject(int damage, engine::SceneObject* inflictor);

    // Animator trigger of the attack and also its identity; an empty trigger means "no attack".
    std::string animTrigger;
    int damage = 0;
    float duration = 1.0f;        // seconds until the attacker's "Ready" step
    float comboResetTime = 0.5f;  // extra seconds in which a press continues the chain
    float forwardForce = 0.0f;
    float knockBackForce = 0.0f;
    std::string hitSFX;
    bool knockDown = false;
    bool slowMotionEffect = false;
    bool DefenceOverride = false;  // cannot be blocked
    bool Zoom = false;
    bool isGroundAttack = false;
    std::string animationClip;  // name of the clip, carried along with the record
    float animationSpeed = 1.0f;
    float CollSize = 0.0f;      // hit-box edge in x and y
    float collDistance = 0.0f;  // hit-box centre in front of the attacker
    float collHeight = 0.0f;    // hit-box centre above the attacker
    float hitTime = 0.0f;
    engine::ObjectRef inflictor;

    bool hasTrigger() const { return !animTrigger.empty(); }
};
