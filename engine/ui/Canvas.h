#pragma once
// The root of an interface: every widget below it is laid out in canvas units and drawn over
// the 3D view. The canvas always covers the whole screen.
//
// Scaling. Layouts are authored against `referenceResolution` (1280x720). With
// ScaleWithScreenSize the scale factor blends the width ratio and the height ratio
// logarithmically by `matchWidthOrHeight` (0 = follow the width, 1 = follow the height).
// The default is 1, follow the height: this is a landscape phone game, phones differ mostly
// in width (16:9 up to 20:9 and beyond), and matching the height keeps the buttons and the
// stick the same size relative to the thumb while wider screens simply get more room at the
// sides for corner-anchored controls. A 2400x1080 screen thus scales by 1.5 and shows a
// canvas of 1600x720 units. Expand keeps the whole reference canvas on the screen: it scales
// by the smaller ratio, so it follows the height on wide screens and the width on narrower
// ones (a 4:3 tablet shows 1280x960 units). ConstantPixelSize uses `constantScaleFactor` as is.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, Expand };

class Canvas : public Component {
    KE_COMPONENT(Canvas, Component)
  public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 1.0f;
    float constantScaleFactor = 1.0f;
    // Higher orders draw later, so they are on top and win touches. Canvases of equal order
    // keep their creation order.
    int sortOrder = 0;
    // A canvas inside another one is laid out like any widget; with overrideSorting it is
    // drawn and hit-tested as its own layer at its own sortOrder.
    bool overrideSorting = false;

    void awake() override;

    // Screen pixels per canvas unit (of the root canvas for a nested one).
    float scaleFactor() const;
    glm::vec2 screenSize() const;
    // The canvas area in canvas units: for a root canvas the screen divided by the scale
    // factor, for a nested one its own rectangle.
    glm::vec2 size() const;

    bool isRootCanvas() const;
    const Canvas& rootCanvas() const;
    // Drawn as a layer of its own: a root canvas, or a nested one that overrides sorting.
    bool isSortingRoot() const { return isRootCanvas() || overrideSorting; }
    RectTransform* rectTransform() const;
};

}  // namespace engine
