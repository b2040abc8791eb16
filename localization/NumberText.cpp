/*
 * Shows a label's number in the chosen language's digits, working from the copy taken at the first
 * enable, not from converted text.
 */
#include "localization/NumberText.h"

#include "engine/core/SceneObject.h"
#include "engine/text/ShownNumbers.h"
#include "engine/ui/Label.h"

void NumberText::onEnable() {
    engine::Label* label = object().getComponent<engine::Label>();
    if (!label) return;
    if (!taken) {
        written = label->text;
        taken = true;
    }
    label->text = engine::shownDigits(world(), written);
}
