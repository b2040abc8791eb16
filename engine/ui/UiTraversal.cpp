#include "engine/ui/UiTraversal.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// A disabled canvas hides its whole branch, nested layers included.
bool hiddenByCanvasAbove(const SceneObject& object) {
    for (const SceneObject* o = object.parent(); o; o = o->parent()) {
        for (const Canvas* c : o->getComponents<Canvas>()) {
            if (!c->enabled()) return true;
        }
    }
    return false;
}

void walk(SceneObject& object, const UiPlacement& placement, const UiGroupState& groups,
          const Canvas& layer, const std::function<void(const UiVisit&)>& visit) {
    visit(UiVisit{object, placement, groups, layer});
    for (Transform* t : object.transform().children()) {
        SceneObject& child = t->object();
        if (!child.activeInHierarchy() || child.isDestroyed()) continue;
        if (const Canvas* nested = child.getComponent<Canvas>()) {
            // Its own layer, or switched off.
            if (nested->overrideSorting || !nested->enabled()) continue;
        }
        const UiPlacement childPlacement = placeChild(placement, child);
        const UiGroupState childGroups = applyGroups(groups, child);
        walk(child, childPlacement, childGroups, layer, visit);
    }
}

}  // namespace

void walkInDrawOrder(World& world, const std::function<void(const UiVisit&)>& visit) {
    std::vector<Canvas*> layers;
    for (Canvas* c : world.findObjectsOfType<Canvas>()) {
        if (!c->isActiveAndEnabled() || c->object().isDestroyed() || !c->isSortingRoot()) continue;
        if (hiddenByCanvasAbove(c->object())) continue;
        layers.push_back(c);
    }
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* layer : layers) {
        SceneObject& root = layer->object();
        const UiPlacement placement = placementOf(root);
        const UiGroupState groups = groupStateOf(root);
        walk(root, placement, groups, *layer, visit);
    }
}

}  // namespace engine
