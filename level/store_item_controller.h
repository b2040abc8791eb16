#pragma once
// The level's stock of consumables: power kills, medic kits and butt kicks. It keeps working
// copies of the stored counts, spends one per use and keeps the HUD counters in step.
//
// What an item does in the fight: a medic kit gives the fighter back a share of the hit
// points (never above full); a butt kick throws every enemy close around the fighter to the
// floor with a blow that cannot be blocked. A press with none left does nothing.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class IngameGui;

class store_item_controller : public engine::Component {
    KE_COMPONENT(store_item_controller, engine::Component)

  public:
    // "consume_power_strike" is bound through the fight's declaration (enemyhandling::Sends),
    // the power running kick sends it.
    struct Op {
        KE_NAME(use_medic_kit);
        KE_NAME(use_Butt_Kick);
        KE_NAME(calculate_variable_values);
    };
    static void bindOperations(engine::Operations<store_item_controller>& ops);

    static constexpr const char* kTag = "store_item_controller";
    static constexpr int kStartingStock = 2;        // of each item, the first time a level opens
    static constexpr float kMedicShare = 0.4f;      // of the fighter's full hit points
    static constexpr float kButtKickRadius = 3.0f;  // metres around the fighter
    static constexpr int kButtKickDamage = 2;

    engine::ObjectRef player;
    engine::Ref<IngameGui> gui_script;
    int power_count = 0;
    int medic_pack_count = 0;
    int butt_Kicks = 0;

    void awake() override;
    void start() override;

    void calculate_variable_values();
    void consume_power_strike();
    void use_medic_kit();
    void use_Butt_Kick();

  private:
    void push();
    void readStock();
    void mend();
    void kickAround();
};
