#pragma once
// The fighter panel: shows one of the three fighters at a time, cycles through them, buys
// the shown one with the price on the label next to the buy button and takes the choice on
// to level selection. Locked fighters show their buy control instead of their select
// control (their lock badges see to that), so a fighter is chosen only once owned.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class character_selection : public engine::Component {
    KE_COMPONENT(character_selection, engine::Component)

  public:
    struct Op {
        KE_NAME(Next_CharacterBtn_Clicked);
        KE_NAME(Prev_CharacterBtn_Clicked);
        KE_NAME(character_btn_click);
        KE_NAME(buy_character);
        KE_NAME(next_pressed);
        KE_NAME(back_pressed);
        KE_NAME(show_total_coins);
        KE_NAME(activate_character);  // the not-enough-coins notice closing over this panel
    };
    static void bindOperations(engine::Operations<character_selection>& ops);

    std::vector<engine::ObjectRef> guns;  // fighter displays by fighter number; 0 unused
    int total_characters = 3;
    int current_character = 1;
    engine::ObjectRef MainMenu_Panel;
    engine::ObjectRef level_sel_panel;
    engine::ObjectRef not_enough_coinobj;

    void onEnable() override;

    void Next_CharacterBtn_Clicked();
    void Prev_CharacterBtn_Clicked();
    void character_btn_click(int i);
    // `coins_req` is the price label's object.
    void buy_character(const engine::Arg& coins_req);
    void next_pressed(const engine::Arg& button);
    void back_pressed();
    void show_total_coins();
    void activate_character();

  private:
    void showOnly(int n);
    void hideAll();
    void openingSteps();
};
