/*
 * Folds the groups on one object into the state handed down from its parent; groupStateOf repeats
 * this from the root down to the object.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// An infinite or NaN alpha counts as opaque, so it cannot spread through the product to the
// widgets below.
float sanitisedAlpha(float alpha) {
    return std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

UiGroupState applyGroups(const UiGroupState& parent, const SceneObject& object) {
    UiGroupState state = parent;
    for (const auto& c : object.components()) {
        const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (!g || !g->enabled() || g->isDestroyed()) continue;
        // This also drops what earlier groups on this same object contributed, so component order
        // matters.
        if (g->ignoreParentGroups) state = UiGroupState{};
        state.alpha *= sanitisedAlpha(g->alpha);
        state.interactable = state.interactable && g->interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
    return state;
}

UiGroupState groupStateOf(const SceneObject& object) {
    // Root first; recursing up the parents keeps the walk off the heap (it runs every frame).
    const SceneObject* parent = object.parent();
    return applyGroups(parent ? groupStateOf(*parent) : UiGroupState{}, object);
}

}  // namespace engine
