/*
 * Works out how many screen pixels one canvas unit covers, and the canvas size in those units. The
 * outermost canvas decides the scale from its mode and the current screen size, computed afresh on
 * each call; canvases nested under it take that scale and get their size from their own rect.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/InputState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::awake() {
    if (!object().getComponent<RectTransform>()) object().addComponent<RectTransform>();
}

glm::vec2 Canvas::screenSize() const {
    return world().input().screenSize;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas().scaleFactor();
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return std::isfinite(constantScaleFactor) && constantScaleFactor > 0.0f
                   ? constantScaleFactor
                   : 1.0f;
    }
    const glm::vec2 screen = screenSize();
    const glm::vec2 ref = referenceResolution;
    // A window minimised to nothing or a broken reference must not scale everything to 0.
    if (!(screen.x > 0.0f && screen.y > 0.0f && ref.x > 0.0f && ref.y > 0.0f)) return 1.0f;
    // The smaller ratio keeps the whole reference area on screen.
    if (scaleMode == CanvasScaleMode::Expand) return std::min(screen.x / ref.x, screen.y / ref.y);
    const float match =
        std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 1.0f;
    const float logWidth = std::log2(screen.x / ref.x);
    const float logHeight = std::log2(screen.y / ref.y);
    // Blending logarithms makes opposite ratios cancel: width 2 and height 0.5 at match 0.5 give
    // exp2(0) = 1, where a plain average gives 1.25. Match 0 follows width, 1 height.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::size() const {
    if (isRootCanvas()) return screenSize() / scaleFactor();
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect().size() : glm::vec2(0.0f);
}

bool Canvas::isRootCanvas() const {
    for (SceneObject* o = object().parent(); o; o = o->parent()) {
        if (o->getComponent<Canvas>()) return false;
    }
    return true;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (SceneObject* o = object().parent(); o; o = o->parent()) {
        // No early exit: the last canvas met on the way up is the outermost.
        if (const Canvas* c = o->getComponent<Canvas>()) root = c;
    }
    return *root;
}

RectTransform* Canvas::rectTransform() const {
    return object().getComponent<RectTransform>();
}

}  // namespace engine
