/*
 * Tracks which pointers are pressed on the widget and which are over it, and turns those two sets
 * plus the interactable checks into one state that picks the graphic's tint. The pointer handlers
 * edit a set and reapply the tint at once; update reapplies it as well, so a switch flipped
 * elsewhere needs no call here.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && groupStateOf(object()).interactable;
}

bool Selectable::isPressed() const {
    // One pointer must be in both sets: finger 1 held but dragged off while pointer 2 only hovers
    // is not a press.
    for (int id : pointersDown_) {
        if (pointersInside_.count(id)) return true;
    }
    return false;
}

SelectionState Selectable::currentState() const {
    // The order is the priority: disabled beats a held finger, and pressed beats highlighted.
    if (!isInteractable()) return SelectionState::Disabled;
    if (isPressed()) return SelectionState::Pressed;
    if (!pointersInside_.empty()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::onPointerDown(const PointerData& pointer) {
    pointersDown_.insert(pointer.pointerId);
    applyTransition();
}

void Selectable::onPointerUp(const PointerData& pointer) {
    pointersDown_.erase(pointer.pointerId);
    applyTransition();
}

void Selectable::onPointerEnter(const PointerData& pointer) {
    pointersInside_.insert(pointer.pointerId);
    applyTransition();
}

void Selectable::onPointerExit(const PointerData& pointer) {
    pointersInside_.erase(pointer.pointerId);
    applyTransition();
}

void Selectable::onEnable() {
    applyTransition();
}

void Selectable::update() {
    // Follows interactable and CanvasGroup switches flipped by game code during the frame.
    applyTransition();
}

void Selectable::onDisable() {
    // Ids left behind would still count as down or inside when onEnable next works out the state.
    pointersDown_.clear();
    pointersInside_.clear();
    if (Graphic* g = graphicToTint()) g->transitionTint = glm::vec4(1.0f);
}

Graphic* Selectable::graphicToTint() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().getComponent<Graphic>();
}

void Selectable::applyTransition() {
    Graphic* g = graphicToTint();
    if (!g) return;
    if (transition == SelectableTransition::None) {
        g->transitionTint = glm::vec4(1.0f);
        return;
    }
    glm::vec4 tint = colors.normalColor;
    switch (currentState()) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
    }
    // The multiplier scales alpha too: at 2, an alpha of 0.5 becomes 1 and 0.78 is cut to 1.
    g->transitionTint = glm::clamp(tint * colors.colorMultiplier, 0.0f, 1.0f);
}

}  // namespace engine
