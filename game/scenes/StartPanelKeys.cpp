/*
 * Goes through kKeys in order and stops after the first hit, so two keys together press once.
 */
#include "game/scenes/StartPanelKeys.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"

void StartPanelKeys::update() {
    if (!playButton) return;
    for (std::string_view key : kKeys) {
        if (!world().input().keyDown(key)) continue;
        if (auto* button = playButton->getComponent<engine::Button>()) button->press();
        return;
    }
}
