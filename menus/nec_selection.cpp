/*
 * Closes the notice on OK and passes control to whichever panel is active behind it. The two panel
 * checks are independent, and the fighter panel is reached by operation name through sendMessage,
 * not by a direct call.
 */
#include "menus/nec_selection.h"

#include "menus/MenuClick.h"
#include "menus/character_selection.h"
#include "progression/show_values.h"

void nec_selection::ok_pressed() {
    if (main_menu_panel && main_menu_panel->activeInHierarchy() && adv_panel)
        adv_panel->setActive(true);
    if (Character_Selection_Panel && Character_Selection_Panel->activeInHierarchy())
        Character_Selection_Panel->sendMessage(character_selection::Op::activate_character);
    object().setActive(false);
    playMenuClick(world());
}

void nec_selection::show_val() {
    refresh_all_show_values(world());
}

void nec_selection::bindOperations(engine::Operations<nec_selection>& ops) {
    ops.bind<&nec_selection::ok_pressed>(Op::ok_pressed);
    ops.bind<&nec_selection::show_val>(Op::show_val);
}
