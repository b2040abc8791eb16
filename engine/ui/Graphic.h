#pragma once
// Base of every visible widget: a colour with alpha, and whether it takes touches. A widget
// that takes touches (raycastTarget) is what a press lands on, even where it is fully
// transparent; switching raycastTarget off lets touches reach whatever lies below.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
struct UiDrawItem;

class Graphic : public Component {
    KE_COMPONENT(Graphic, Component)
  public:
    glm::vec4 color{1.0f};  // RGBA 0..1
    bool raycastTarget = true;

    void awake() override;

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    RectTransform* rectTransform() const;

    // Multiplied into the colour by the button, slider or toggle that drives this graphic
    // (pressed, disabled); owned by that widget, not by game code.
    glm::vec4 transitionTint{1.0f};

    // Fills in the widget-specific part of a draw item; false when there is nothing to draw.
    virtual bool describe(UiDrawItem& item) const = 0;
};

}  // namespace engine
