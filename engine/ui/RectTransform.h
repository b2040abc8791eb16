#pragma once
// The rectangle of an interface widget, laid out inside its parent's rectangle (see
// UiLayout.h for the rules). Every widget object carries one; the canvas's own one is driven
// by the screen. Coordinates: canvas units and screen pixels both have their origin at the
// lower left, like the pointer events.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
    KE_COMPONENT(RectTransform, Component)
  public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // The rectangle in local units, relative to the pivot.
    UiRect rect() const { return placement().rect; }
    // The rectangle in the canvas's reference units.
    UiRect canvasRect() const { return placement().canvasRect(); }
    // The rectangle in screen pixels.
    UiRect screenRect() const { return placement().screenRect(); }
    UiPlacement placement() const { return placementOf(object()); }

    // Converts a screen point into this rectangle's local units (pivot at 0, 0). False when
    // the widget is scaled to nothing; `local` is then left alone.
    bool screenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& local) const;
    // Whether the screen point lies inside the rectangle (edges included). A widget outside
    // every canvas is not on screen and contains nothing.
    bool contains(glm::vec2 screenPoint) const;

    // The root canvas this widget is drawn on, or null.
    const Canvas* canvas() const { return placement().canvas; }

    // Conveniences for building layouts in code.
    void setAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent rectangle exactly.
    void stretchToParent();
    // Sets sizeDelta so that the rectangle gets this size under the current anchors.
    void setSize(glm::vec2 size);
    // Moves the pivot onto a screen point (the knob of a stick following the thumb).
    bool moveToScreenPoint(glm::vec2 screenPoint);
};

}  // namespace engine
