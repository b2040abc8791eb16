#pragma once
// The walk shared by drawing and hit-testing, so both agree on what lies on top: layers
// (root canvases, and nested canvases that override sorting) by sortOrder, equal orders in
// creation order; within a layer a parent before its children and children in sibling
// order. Later means on top. Inactive objects, objects being destroyed and the branches of
// disabled canvases are left out. Each visit carries the clip of the RectMasks above it.
#include <functional>
#include <optional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Canvas;
class SceneObject;
class World;

struct UiVisit {
    SceneObject& object;
    const UiPlacement& placement;
    const UiGroupState& groups;
    const Canvas& layer;
    const std::optional<UiRect>& clip;  // screen pixels; nothing when no mask is above
};

void walkInDrawOrder(World& world, const std::function<void(const UiVisit&)>& visit);

}  // namespace engine
