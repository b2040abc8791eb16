/*
 * Switches the stage's fighter objects on and off by their index in the list, passing over empty
 * slots.
 */
#include "menus/characer_selection_env.h"

void characer_selection_env::make_charater_on(int id) {
    // An id that matches no slot, such as -1, puts every fighter away.
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (characters[i]) characters[i]->setActive(static_cast<int>(i) == id);
}

void characer_selection_env::make_allcharater_off() {
    for (const engine::ObjectRef& c : characters)
        if (c) c->setActive(false);
}

void characer_selection_env::bindOperations(engine::Operations<characer_selection_env>& ops) {
    ops.bind<&characer_selection_env::make_charater_on>(Op::make_charater_on);
    ops.bind<&characer_selection_env::make_allcharater_off>(Op::make_allcharater_off);
}
