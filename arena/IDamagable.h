#pragma once
// Anything that can be hit: the hit test looks this up on every object its box touches.
#include "arena/DamageObject.h"

class IDamagable {
  public:
    virtual ~IDamagable() = default;
    virtual void Hit(DamageObject& d) = 0;
};
