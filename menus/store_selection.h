#pragma once
// The consumables store: medic kits, power kills and butt kicks sold in packs over three
// tabs, each pack button carrying its purchase_meta. The same store serves the menu and a
// level; inside a level (an object tagged "Player" exists at its first frame) it pauses the
// game while open and keeps the HUD counters in step after each purchase.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class store_selection : public engine::Component {
    KE_COMPONENT(store_selection, engine::Component)

  public:
    struct Op {
        KE_NAME(buy_medic_pack);
        KE_NAME(buy_power_pack);
        KE_NAME(buy_Butt_Kick);
        KE_NAME(button_item_clicked);
        KE_NAME(open_power);
        KE_NAME(open_medic);
        KE_NAME(back_pressed);
        KE_NAME(get_count_of_items);
    };
    static void bindOperations(engine::Operations<store_selection>& ops);
    static constexpr int kMedicTab = 1;
    static constexpr int kPowerTab = 2;
    static constexpr int kButtKickTab = 3;

    std::vector<engine::ObjectRef> medic_panels;
    std::vector<engine::ObjectRef> power_panels;
    std::vector<engine::ObjectRef> Butt_Kick_Panels;
    std::vector<engine::ObjectRef> Panels;  // tab buttons: 1 medic, 2 power, 3 butt kick
    std::string Selected_Sprite;
    std::string Normal_Sprite;
    engine::ObjectRef nec_panel;
    bool is_game_play = false;
    int total_coins = 0;
    int total_medi_pack = 0;
    int total_power_pack = 0;
    int total_Butt_Kicks = 0;
    int previous_num = -1;

    void start() override;
    void onEnable() override;
    void onDisable() override;

    // `button` is the pressed pack button's object, carrying its purchase_meta.
    void buy_medic_pack(const engine::Arg& button);
    void buy_power_pack(const engine::Arg& button);
    void buy_Butt_Kick(const engine::Arg& button);
    void button_item_clicked(int no);
    void open_power(int no);
    void open_medic(int no);
    void back_pressed();
    void get_count_of_items();

  private:
    void buy(const engine::Arg& button, std::string_view key, int& count);
    void setTabSprite(int tab, const std::string& sprite);
    void hideAllPages();
};
