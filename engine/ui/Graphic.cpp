/*
 * Gives a visible widget the rectangle it is laid out in, adding one on awake if missing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::awake() {
    if (!object().getComponent<RectTransform>()) object().addComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return object().getComponent<RectTransform>();
}

}  // namespace engine
