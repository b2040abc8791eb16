#pragma once
// The not-enough-coins notice of the menus, closed with its OK button: over the main menu it
// hands on to the offer panel, over the fighter panel it puts the shown fighter back out.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class nec_selection : public engine::Component {
    KE_COMPONENT(nec_selection, engine::Component)

  public:
    struct Op {
        KE_NAME(ok_pressed);
        KE_NAME(show_val);
    };
    static void bindOperations(engine::Operations<nec_selection>& ops);

    engine::ObjectRef main_menu_panel;
    engine::ObjectRef adv_panel;
    engine::ObjectRef Character_Selection_Panel;
    engine::ObjectRef weapon_selection_panel;
    engine::ObjectRef settings_panel;

    void ok_pressed();
    void show_val();
};
