/*
 * Computes placements from the root canvas down: placementOf climbs the parents, then placeChild
 * applies one level at a time on the way back. Canvas and scaleFactor are handed down unchanged.
 */
#include "engine/ui/UiLayout.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool UiPlacement::screenToLocal(glm::vec2 screen, glm::vec2& local) const {
    // Inverts localToScreen, so a zero factor has no answer; on failure `local` is left untouched.
    if (scaleFactor == 0.0f || scale.x == 0.0f || scale.y == 0.0f) return false;
    const glm::vec2 result = (screen / scaleFactor - origin) / scale;
    if (!std::isfinite(result.x) || !std::isfinite(result.y)) return false;
    local = result;
    return true;
}

UiPlacement placeRootCanvas(const Canvas& canvas) {
    UiPlacement p;
    p.canvas = &canvas;
    p.scaleFactor = canvas.scaleFactor();
    const glm::vec2 size = canvas.size();
    const RectTransform* rt = canvas.rectTransform();
    const glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    // The pivot is local zero: a width of 1280 with pivot 0.5 runs from -640 to 640, with its
    // origin at canvas 640.
    p.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    p.origin = pivot * size;
    return p;
}

UiPlacement placeChild(const UiPlacement& parent, const SceneObject& child) {
    const RectTransform* rt = child.getComponent<RectTransform>();
    // The object's own local scale is skipped here too.
    if (!rt) return parent;
    const UiRect& area = parent.rect;
    const glm::vec2 anchorLow = area.min() + area.size() * rt->anchorMin;
    const glm::vec2 anchorHigh = area.min() + area.size() * rt->anchorMax;
    const glm::vec2 span = anchorHigh - anchorLow;
    const glm::vec2 size = span + rt->sizeDelta;
    // A parent from -100 to 100 with anchors 0.25 and 0.75 gives a span of -50 to 50; pivot 0.5
    // and anchoredPosition 10 put the pivot at 10.
    const glm::vec2 pivotInParent = anchorLow + span * rt->pivot + rt->anchoredPosition;

    UiPlacement p = parent;
    p.origin = parent.localToCanvas(pivotInParent);
    p.scale = parent.scale * glm::vec2(child.transform().localScale());
    p.rect = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
    return p;
}

UiPlacement placementOf(const SceneObject& object) {
    // A canvas that is not a root does not end the climb; it is placed like a child.
    if (const Canvas* canvas = object.getComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        return placeRootCanvas(*canvas);
    }
    if (const SceneObject* parent = object.parent()) {
        return placeChild(placementOf(*parent), object);
    }
    // Outside every canvas: laid out against an empty rectangle at the origin.
    return placeChild(UiPlacement{}, object);
}

}  // namespace engine
