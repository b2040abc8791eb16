#pragma once
// A label showing one stored count: coins, medic kits, power kills or butt kicks.
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace engine {
class World;
}

class show_values : public engine::Component {
    KE_COMPONENT(show_values, engine::Component)

  public:
    enum class value_type { coins = 0, medic = 1, power = 2, buttkick = 3 };

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(show);
    };
    static void bindOperations(engine::Operations<show_values>& ops);

    void awake() override;
    void onEnable() override;
    void start() override;

    // Reads the count of its type and shows it.
    void show();

    value_type type = value_type::coins;
    int coins_count = 0;
    int medic = 0;
    int power = 0;
    int buttkick = 0;
    engine::Ref<engine::Label> text;
};

// Every stored-count label of the loaded scene shows the store again; called after any
// change of coins or consumables.
void refresh_all_show_values(engine::World& world);
