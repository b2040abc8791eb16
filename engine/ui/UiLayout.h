#pragma once
// Where a widget sits: the mapping from its local units into canvas units, worked out from
// its RectTransform, the parent's rectangle and the local scale of the Transform.
//
// A widget's local units have the pivot at (0, 0). Its rectangle is anchored inside the
// parent's rectangle: the anchors pick fractions of the parent rectangle, sizeDelta adds to
// the span between them, anchoredPosition moves the pivot away from the anchor point (the
// point between the anchors chosen by the pivot), and the local scale of the Transform
// scales the widget and its children about the pivot. Rotation and the Transform's local
// position are not used by interface layout. An object without a RectTransform inside a
// canvas passes its parent's rectangle through unchanged.
#include <glm/glm.hpp>

#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class SceneObject;

struct UiPlacement {
    glm::vec2 origin{0.0f};          // canvas position of the local origin (the pivot)
    glm::vec2 scale{1.0f};           // canvas units per local unit
    UiRect rect;                     // the widget's rectangle in its local units
    const Canvas* canvas = nullptr;  // root canvas; null for a widget outside every canvas
    float scaleFactor = 1.0f;        // screen pixels per canvas unit

    glm::vec2 localToCanvas(glm::vec2 local) const { return origin + scale * local; }
    glm::vec2 localToScreen(glm::vec2 local) const { return localToCanvas(local) * scaleFactor; }
    UiRect canvasRect() const {
        return UiRect::fromMinMax(localToCanvas(rect.min()), localToCanvas(rect.max()));
    }
    UiRect screenRect() const {
        return UiRect::fromMinMax(localToScreen(rect.min()), localToScreen(rect.max()));
    }
    // False when the widget is squashed to nothing and no point maps back into it.
    bool screenToLocal(glm::vec2 screen, glm::vec2& local) const;
};

// The placement of one object, walking up to its root canvas.
UiPlacement placementOf(const SceneObject& object);
// The placement of `child` given its parent's; for walks down a canvas.
UiPlacement placeChild(const UiPlacement& parent, const SceneObject& child);
// The full-screen placement of a root canvas.
UiPlacement placeRootCanvas(const Canvas& canvas);

}  // namespace engine
