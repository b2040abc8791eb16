/*
 * Sets damage and inflictor; the other fields keep their in-class defaults.
 */
#include "arena/DamageObject.h"

DamageObject::DamageObject(int damage_, engine::SceneObject* inflictor_)
    : damage(damage_), inflictor(inflictor_) {}
