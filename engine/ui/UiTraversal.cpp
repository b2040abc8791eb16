/*
 * Visits interface objects from bottom to top. The enabled sorting canvases are gathered and
 * sorted first; each one then starts a recursive walk with the placement, group state and clip it
 * inherits from the objects above it. The recursion passes these values down, so a child is worked
 * out from its parent without climbing the tree again. A visit refers to values that live only
 * during the call, so a visitor must copy what it wants to keep.
 */
#include "engine/ui/UiTraversal.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

// A disabled canvas hides its whole branch, nested layers included.
template <class T, class Test>
bool anyComponent(const SceneObject& object, Test&& test) {
    for (const auto& c : object.components()) {
        const auto* t = dynamic_cast<const T*>(c.get());
        if (t && !t->isDestroyed() && test(*t)) return true;
    }
    return false;
}

// Needed because layers are gathered from the whole world: a nested sorting canvas can itself be
// enabled while one above it is switched off.
bool hiddenByCanvasAbove(const SceneObject& object) {
    for (const SceneObject* o = object.parent(); o; o = o->parent()) {
        if (anyComponent<Canvas>(*o, [](const Canvas& c) { return !c.enabled(); })) return true;
    }
    return false;
}

// Narrows the clip by the object's own mask. An outer clip from x = 0 to 100 and a mask from 50 to
// 150 leave 50 to 100; with no enabled mask the outer clip passes through unchanged.
std::optional<UiRect> withMask(const std::optional<UiRect>& outer, const SceneObject& object,
                               const UiPlacement& placement) {
    bool masks = false;
    for (const RectMask* m : object.getComponents<RectMask>())
        masks = masks || m->enabled();
    if (!masks) return outer;
    const UiRect own = placement.screenRect();
    return outer ? UiRect::intersection(*outer, own) : own;
}

// The clip of a layer that starts below other objects: every mask above it counts.
std::optional<UiRect> clipOf(const SceneObject& object) {
    // Starts empty, meaning unlimited. Climbing upward gives the same result as going down, since
    // the order of intersections does not matter.
    std::optional<UiRect> clip;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (!o->getComponent<RectMask>()) continue;
        clip = withMask(clip, *o, placementOf(*o));
    }
    return clip;
}

void walk(SceneObject& object, const UiPlacement& placement, const UiGroupState& groups,
          const Canvas& layer, const std::optional<UiRect>& outerClip,
          const std::function<void(const UiVisit&)>& visit) {
    // The object's own mask is applied before its visit, so it clips the object's own graphics as
    // well as its children.
    const std::optional<UiRect> clip = withMask(outerClip, object, placement);
    visit(UiVisit{object, placement, groups, layer, clip});
    for (Transform* t : object.transform().children()) {
        SceneObject& child = t->object();
        if (!child.activeInHierarchy() || child.isDestroyed()) continue;
        // An enabled nested canvas without overrideSorting is walked here as part of the current
        // layer. One that overrides sorting is skipped, because walkInDrawOrder starts it
        // separately and it would otherwise be visited twice.
        if (const Canvas* nested = child.getComponent<Canvas>()) {
            // Its own layer, or switched off.
            if (nested->overrideSorting || !nested->enabled()) continue;
        }
        const UiPlacement childPlacement = placeChild(placement, child);
        const UiGroupState childGroups = applyGroups(groups, child);
        walk(child, childPlacement, childGroups, layer, clip, visit);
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
    // The sort must be stable: layers with equal sortOrder keep the order in which the world
    // listed them.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* layer : layers) {
        SceneObject& root = layer->object();
        const UiPlacement placement = placementOf(root);
        const UiGroupState groups = groupStateOf(root);
        // Begins at the parent because walk() adds the root's own mask itself.
        const std::optional<UiRect> clip = root.parent() ? clipOf(*root.parent()) : std::nullopt;
        walk(root, placement, groups, *layer, clip, visit);
    }
}

}  // namespace engine
