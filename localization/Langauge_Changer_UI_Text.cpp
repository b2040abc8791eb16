/*
 * Swaps a label's text for its translation on each enabling.
 */
#include "localization/Langauge_Changer_UI_Text.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "localization/Language_Changer_Manager.h"

void Langauge_Changer_UI_Text::onEnable() {
    Language_Changer_Manager* manager = Language_Changer_Manager::Instance();
    if (!manager) return;
    engine::Label* label = object().getComponent<engine::Label>();
    if (!label) return;
    // Without the flag, a second enabling would take the translation on show as the key. Returning
    // early above leaves it unset, so a later enabling can still take the key.
    if (!save_orignal_word) {
        temp = label->text;
        save_orignal_word = true;
    }
    label->text = manager->GetText(temp);
}

void Langauge_Changer_UI_Text::bindOperations(engine::Operations<Langauge_Changer_UI_Text>& ops) {
    ops.field<&Langauge_Changer_UI_Text::temp>("temp");
}
