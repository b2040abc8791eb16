/*
 * Pointer clicks and the bound Press operation both go through press(), so one interactable check
 * covers them.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::press() {
    if (!isInteractable()) return false;
    onClick.raise();
    return true;
}

void Button::onPointerClick(const PointerData&) {
    press();
}

void Button::bindOperations(Operations<Button>& ops) {
    ops.bind<&Button::press>(Op::Press);
}

}  // namespace engine
