/*
 * Flips a stored flag on clicks while interactable; the flag and check mark are updated before the
 * event, so handlers read the new state.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::set(bool on, bool notify) {
    const bool changed = on != isOn_;
    isOn_ = on;
    updateGraphic();
    if (changed && notify) onValueChanged.raise(on);
}

void Toggle::onPointerClick(const PointerData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    updateGraphic();
}

void Toggle::updateGraphic() {
    if (Graphic* mark = graphic.get()) mark->setEnabled(isOn_);
}

}  // namespace engine
