#pragma once
// One upgrade bar of a weapon: a stat's level (stored as "weapon_<n>_<stat>") shown as a bar
// filled 0.2 per level, and a buy button with the next level's price until the last level.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class inventory : public engine::Component {
    KE_COMPONENT(inventory, engine::Component)

  public:
    struct Op {
        KE_NAME(upgrade_pressed);
    };
    // The weapon panel's child that refreshes the coin labels after an upgrade.
    static constexpr const char* kWeaponPanelName = "Weapon_Selection";
    static constexpr float kFillPerLevel = 0.2f;
    static void bindOperations(engine::Operations<inventory>& ops);

    std::string inventory_name;
    int weapon_number = 1;
    int initial_value = 1;
    int final_value = 3;
    std::vector<int> upgrade_prices;  // price of reaching level i at index i
    engine::Ref<engine::Image> bar_image;
    engine::ObjectRef upgrade_btn;
    engine::Ref<engine::Label> upgrade_price_text;
    engine::ObjectRef not_enough_coinobj;
    int next_invent_no = 0;

    void awake() override;
    void onEnable() override;

    void upgrade_pressed();
    void fill();
    std::string key() const;

  private:
    engine::SceneObject* weaponPanel() const;
};
