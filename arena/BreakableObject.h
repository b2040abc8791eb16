#pragma once
// A prop that breaks when struck: debris, a sound, and maybe an item for the player. It puts
// itself on the "DestroyableObject" layer, which the player's hit box reaches.
#include <string>

#include "arena/IDamagable.h"
#include "engine/core/Component.h"

class BreakableObject : public engine::Component, public IDamagable {
    KE_COMPONENT(BreakableObject, engine::Component)

  public:
    void awake() override;
    void Hit(DamageObject& d) override;

    std::string hitSFX;
    std::string destroyedGO;  // template of the debris or broken version
    bool orientToImpactDir = false;
    std::string spawnItem;       // template of the item that may drop
    float spawnChance = 100.0f;  // per cent, per hit
    bool destroyOnHit = false;

    int timesStruck() const { return timesStruck_; }
    static void bindOperations(engine::Operations<BreakableObject>& ops);

  private:
    int timesStruck_ = 0;
};
