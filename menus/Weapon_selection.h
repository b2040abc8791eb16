#pragma once
// The weapon panel: one of six weapons shown at a time, its name button lit red among the
// black ones, buying the shown weapon with the price on the label next to the buy button.
// The chosen weapon's select button reads EQUIPED, every other one EQUIP.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Language_Changer;

class Weapon_selection : public engine::Component {
    KE_COMPONENT(Weapon_selection, engine::Component)

  public:
    struct Op {
        KE_NAME(next_weapon_btn_click);
        KE_NAME(prev_weapon_btn_click);
        KE_NAME(weapon_btn_click);
        KE_NAME(buy_weapon);
        KE_NAME(next_pressed);
        KE_NAME(back_pressed);
        KE_NAME(show_total_coins);
    };
    static void bindOperations(engine::Operations<Weapon_selection>& ops);

    std::vector<engine::ObjectRef> guns;       // weapon displays by weapon number; 0 unused
    std::vector<engine::ObjectRef> name_btns;  // name buttons by weapon number; 0 unused
    // The words of the select buttons by weapon number; 0 unused.
    std::vector<engine::Ref<Language_Changer>> equip_words;
    std::string name_red_image;
    std::string name_black_image;
    int total_weapons = 6;
    int current_weapon = 1;
    engine::ObjectRef not_enough_coinobj;
    engine::ObjectRef character_selection_panel;

    void onEnable() override;

    void next_weapon_btn_click();
    void prev_weapon_btn_click();
    void weapon_btn_click(int i);
    void buy_weapon(const engine::Arg& coins_req);
    void next_pressed(const engine::Arg& button);
    void back_pressed();
    void show_total_coins();

  private:
    void openingStep();
    void show(int n);
    void lightNameButton();
    void markEquipped();
};
