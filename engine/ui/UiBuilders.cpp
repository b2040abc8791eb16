/*
 * Builds interface objects in code, each with a RectTransform to be laid out. The anchored and
 * filling variants both start from createWidget and differ only in the layout they then apply.
 */
#include "engine/ui/UiBuilders.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

SceneObject* createCanvas(World& world, std::string name, int sortOrder) {
    SceneObject* object = world.createObject(std::move(name));
    object->addComponent<RectTransform>();
    object->addComponent<Canvas>()->sortOrder = sortOrder;
    return object;
}

SceneObject* createWidget(World& world, std::string name, SceneObject* parent) {
    SceneObject* object = world.createObject(std::move(name), parent);
    object->addComponent<RectTransform>();
    return object;
}

SceneObject* createAnchoredWidget(World& world, std::string name, SceneObject* parent,
                                  glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    SceneObject* object = createWidget(world, std::move(name), parent);
    // Equal anchors leave no span, so sizeDelta is the whole size, and the middle pivot makes the
    // offset point to the centre. Anchor {0, 1}, offset {50, -20} and size {100, 40} put the
    // widget exactly into the upper left corner.
    layOut(*object, anchor, anchor, {0.5f, 0.5f}, offset, size);
    return object;
}

SceneObject* createFillingWidget(World& world, std::string name, SceneObject* parent) {
    SceneObject* object = createWidget(world, std::move(name), parent);
    object->getComponent<RectTransform>()->stretchToParent();
    return object;
}

RectTransform& layOut(SceneObject& widget, glm::vec2 anchorMin, glm::vec2 anchorMax,
                      glm::vec2 pivot, glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
    // An existing RectTransform is reused, so calling this again replaces the earlier layout.
    auto* rt = widget.getComponent<RectTransform>();
    if (!rt) rt = widget.addComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = anchoredPosition;
    rt->sizeDelta = sizeDelta;
    return *rt;
}

}  // namespace engine
