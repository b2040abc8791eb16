#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"

namespace engine {

bool RectTransform::screenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& local) const {
    return placement().screenToLocal(screenPoint, local);
}

bool RectTransform::contains(glm::vec2 screenPoint) const {
    const UiPlacement p = placement();
    return p.canvas && p.screenRect().contains(screenPoint);
}

void RectTransform::stretchToParent() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

void RectTransform::setSize(glm::vec2 size) {
    const glm::vec2 current = rect().size();
    sizeDelta += size - current;
}

bool RectTransform::moveToScreenPoint(glm::vec2 screenPoint) {
    const SceneObject* parent = object().parent();
    if (!parent) return false;
    // The pivot's local position in the parent is anchoredPosition plus a fixed part, so the
    // point in parent units minus the current pivot position is exactly the change needed.
    const UiPlacement parentPlacement = placementOf(*parent);
    const UiPlacement mine = placeChild(parentPlacement, object());
    glm::vec2 target, current;
    if (!parentPlacement.screenToLocal(screenPoint, target)) return false;
    if (!parentPlacement.screenToLocal(mine.localToScreen(glm::vec2(0.0f)), current)) return false;
    anchoredPosition += target - current;
    return true;
}

}  // namespace engine
