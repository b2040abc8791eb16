#pragma once
// The hit points of a fighting unit (the player, each enemy, anything that can be broken).
// Every change is broadcast through one class-wide event, which the HUD bars listen to; the
// player's own bar image is kept in step directly.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/script/Event.h"

class HealthSystem : public engine::Component {
    KE_COMPONENT(HealthSystem, engine::Component)

  public:
    // Fraction of health left (0..1) and the unit it belongs to.
    using OnHealthChange = engine::Event<float, engine::SceneObject*>;
    static inline OnHealthChange onHealthChange;

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    // What a unit's components hear from its health: "Death" when the hit points run out.
    struct Sends {
        KE_NAME(Death);
    };
    struct Op {
        KE_NAME(SubstractHealth);
        KE_NAME(AddHealth);
        KE_NAME(SendHealthUpdateEvent);
    };
    static void bindOperations(engine::Operations<HealthSystem>& ops);

    void start() override;

    // The only way damage is applied; a negative amount heals.
    void SubstractHealth(int damage);
    void AddHealth(int amount);
    void SendHealthUpdateEvent();
    bool isDead() const { return CurrentHp == 0; }

    int MaxHp = 20;
    int CurrentHp = 20;
    bool invulnerable = false;
    std::string HUDPortrait;  // picture name shown by the HUD for the player
    std::string PlayerName;
    engine::ObjectRef Enemy_Wave_System_Script;
    engine::ObjectRef Health_Bar;  // the player's bar image, found at start

  private:
    float fraction() const;
    void showOnPlayerBar(float ratio, bool recolour);

    [[maybe_unused]] bool _once = false;
    float currentHp_Float = 0.0f;
    float maxHp_Float = 0.0f;
    [[maybe_unused]] int counterDeath = 0;
};
