/*
 * Turns pointer events into handler calls on scene objects, and lists graphics for drawing. Hit
 * tests and the draw list both use walkInDrawOrder, so what is seen on top is what gets touched.
 * pointerDown picks the press and drag objects and keeps them per pointer id in pointers_;
 * pointerMove updates hover and may start a drag; release takes the entry out and sends the
 * closing events. Handlers run in the middle of these steps and may change the scene or the
 * pointers, so objects are held as ObjectRef and state is looked up again after calls.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTraversal.h"

namespace engine {
namespace {

// Whether an object can receive events at all; an inactive parent rules it out as well.
bool reachable(const SceneObject& object) {
    return object.activeInHierarchy() && !object.isDestroyed();
}

// The same test for one component, which may be switched off or destroyed while its object stays.
bool live(const Component& c) {
    return c.isActiveAndEnabled() && !c.isDestroyed();
}

// True when at least one live component on this object implements Handler. Parents are not looked
// at; findHandler does the climbing.
template <class Handler>
bool hasHandler(const SceneObject& object) {
    if (!reachable(object)) return false;
    for (const auto& c : object.components()) {
        if (live(*c) && dynamic_cast<Handler*>(c.get())) return true;
    }
    return false;
}

// The object itself when it handles the event, else the nearest parent that does.
template <class Handler>
SceneObject* findHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent()) {
        if (hasHandler<Handler>(*o)) return o;
    }
    return nullptr;
}

// Calls every live handler on the object. The component list is copied (and kept alive) so
// a handler may add, remove or destroy components, its own included.
template <class Handler, class Call>
void send(SceneObject* object, Call&& call) {
    if (!object || !reachable(*object)) return;
    const std::vector<std::shared_ptr<Component>> snapshot = object->components();
    for (const auto& c : snapshot) {
        // Tested just before each call, because an earlier handler in the snapshot may have
        // disabled or destroyed this one.
        if (!live(*c)) continue;
        if (auto* h = dynamic_cast<Handler*>(c.get())) call(*h);
    }
}

// The hit test for one visited object: its groups must let touches through to it, it must have a
// canvas, and one live Graphic with raycastTarget on is enough. The point must then lie inside
// both the clip and the object's own rectangle.
bool takesTouchAt(const UiVisit& v, glm::vec2 screenPos) {
    if (!v.groups.blocksRaycasts || !v.placement.canvas) return false;
    bool target = false;
    for (const auto& c : v.object.components()) {
        if (!live(*c)) continue;
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) {
            target = true;
            break;
        }
    }
    // A part cut away by a mask cannot be touched: with a clip ending at x = 200, a widget
    // reaching from 150 to 250 misses a touch at 220.
    if (!target || (v.clip && !v.clip->contains(screenPos))) return false;
    return v.placement.screenRect().contains(screenPos);
}

// True for the branch object itself and for everything below it; a null object gives false.
bool isWithin(const SceneObject* object, const SceneObject& branch) {
    for (const SceneObject* o = object; o; o = o->parent()) {
        if (o == &branch) return true;
    }
    return false;
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {}

void UiSystem::input() {
    // Handlers may push more events; those wait for the next frame.
    const std::vector<PointerEvent> events = world_.input().pointerEvents();
    for (const PointerEvent& e : events)
        handle(e);
}

// Forgets presses, drags and hovers without telling a handler, since their objects belonged to the
// scene that went away.
void UiSystem::sceneUnloaded() {
    pointers_.clear();
}

void UiSystem::handle(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::Down:
            pointerDown(event.id, event.position);
            break;
        case PointerPhase::Move:
            pointerMove(event.id, event.position);
            break;
        case PointerPhase::Up:
            pointerUp(event.id, event.position);
            break;
    }
}

// Creates a blank entry for an unknown id, so plain queries use find instead. A std::map reference
// survives inserts of other ids, but not release() of the same id, which erases the entry; fetch
// it again after calling handlers.
UiSystem::PointerState& UiSystem::stateFor(int pointerId) {
    auto [it, added] = pointers_.try_emplace(pointerId);
    return it->second;
}

// Builds the event from the state as it stands now. It holds plain object pointers, so build it
// close to the call that uses it.
PointerData UiSystem::pointerData(int pointerId, const PointerState& state,
                                  SceneObject* hit) const {
    PointerData d;
    d.pointerId = pointerId;
    d.position = state.position;
    d.delta = state.delta;
    d.pressPosition = state.pressPosition;
    d.pressedObject = state.press.get();
    d.hitObject = hit;
    d.dragObject = state.drag.get();
    d.dragging = state.dragging;
    return d;
}

// Compares the old chain of hovered objects with the new one and tells only those that changed.
// Moving from button A to button B in the same panel P turns [A, P] into [B, P]: A hears exit, B
// hears enter, and P hears nothing. Exits go out before enters, and a null hit makes the whole old
// chain exit.
void UiSystem::updateHover(int pointerId, SceneObject* hit) {
    PointerState& state = stateFor(pointerId);
    std::vector<ObjectRef> now;
    for (SceneObject* o = hit; o; o = o->parent())
        now.emplace_back(o);
    // The new chain is stored before handlers run, so a handler that moves the same pointer again
    // compares against it and does not repeat these events.
    const std::vector<ObjectRef> before = std::exchange(state.hovered, now);
    // Handlers may destroy what the pointer is over or pressed; each call reads them afresh.
    const ObjectRef hitRef(hit), pressRef = state.press, dragRef = state.drag;
    const PointerData base = pointerData(pointerId, state, nullptr);
    auto current = [&] {
        PointerData d = base;
        d.hitObject = hitRef.get();
        d.pressedObject = pressRef.get();
        d.dragObject = dragRef.get();
        return d;
    };
    auto contains = [](const std::vector<ObjectRef>& list, const ObjectRef& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    for (const ObjectRef& o : before) {
        if (o && !contains(now, o)) {
            send<PointerExitHandler>(o.get(),
                                     [&](PointerExitHandler& h) { h.onPointerExit(current()); });
        }
    }
    for (const ObjectRef& o : now) {
        if (o && !contains(before, o)) {
            send<PointerEnterHandler>(o.get(),
                                      [&](PointerEnterHandler& h) { h.onPointerEnter(current()); });
        }
    }
}

void UiSystem::pointerDown(int pointerId, glm::vec2 screenPos) {
    // The made-up release uses the last known position, so its delta is zero and no jump to the
    // new point is reported.
    if (auto it = pointers_.find(pointerId); it != pointers_.end() && it->second.down) {
        release(pointerId, it->second.position, false);
    }
    // Looked up after the release above, whose handlers may have changed what lies here. It is
    // kept as a reference because the hover handlers below may destroy the object.
    const ObjectRef hitRef(findTopmost(screenPos));
    {
        SceneObject* hit = hitRef.get();
        PointerState& state = stateFor(pointerId);
        state.delta = glm::vec2(0.0f);
        state.position = screenPos;
        state.pressPosition = screenPos;
        state.down = true;
        state.dragging = false;
        SceneObject* press = findHandler<PointerDownHandler>(hit);
        // A widget that only listens for clicks still owns the press, so the click can
        // be matched on release.
        state.press.reset(press ? press : findHandler<PointerClickHandler>(hit));
        // Found separately from the press, so the two may differ: for a button inside a scrolling
        // panel the button can hold the press while the panel waits for a drag.
        state.drag.reset(findHandler<DragHandler>(hit));
    }
    // Hover goes first, so a widget hears enter before down. The state is then read again, since
    // an enter or exit handler may have changed or ended this press.
    updateHover(pointerId, hitRef.get());
    const PointerState& state = stateFor(pointerId);
    const PointerData data = pointerData(pointerId, state, hitRef.get());
    send<PointerDownHandler>(state.press.get(),
                             [&](PointerDownHandler& h) { h.onPointerDown(data); });
}

void UiSystem::pointerMove(int pointerId, glm::vec2 screenPos) {
    {
        PointerState& state = stateFor(pointerId);
        // The delta needs the previous position, so it is taken before that is overwritten.
        state.delta = screenPos - state.position;
        state.position = screenPos;
    }
    const ObjectRef hitRef(findTopmost(screenPos));
    updateHover(pointerId, hitRef.get());

    PointerState& state = stateFor(pointerId);
    if (!state.down) return;  // a mouse moving with no button held only hovers
    SceneObject* drag = state.drag.get();
    if (!drag) return;
    if (!state.dragging) {
        // One handler that declines the threshold is enough to start the drag on this move.
        bool wantsEveryPixel = false;
        send<DragHandler>(drag, [&](DragHandler& h) {
            wantsEveryPixel = wantsEveryPixel || !h.usesDragThreshold();
        });
        // Straight-line distance from the press point, not the length of the path. With the
        // default threshold of 10, a press at (100, 100) moved to (103, 104) has travelled 5 and
        // waits; at (106, 108) it has travelled 10 and the drag begins.
        const float travelled = glm::length(screenPos - state.pressPosition);
        if (!wantsEveryPixel && travelled < dragThreshold) return;
        // Set before onBeginDrag, so the event already reports a drag in progress.
        state.dragging = true;
        const PointerData begin = pointerData(pointerId, state, hitRef.get());
        send<DragHandler>(drag, [&](DragHandler& h) { h.onBeginDrag(begin); });
        // A drag taken over by another object (a scrolling panel under a button) ends the
        // press without a click.
        PointerState& after = stateFor(pointerId);
        if (SceneObject* press = after.press.get(); press && press != drag) {
            // Built before the press is cleared, so the up event still names the pressed object.
            // With the press empty, the later release sends neither a second up nor a click.
            const PointerData up = pointerData(pointerId, after, hitRef.get());
            after.press.reset();
            send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.onPointerUp(up); });
        }
    }
    // The begin and up handlers may have released this pointer; stateFor then gives a blank entry
    // with dragging off and the move ends here. Otherwise the move that began the drag also
    // delivers the first onDrag.
    const PointerState& current = stateFor(pointerId);
    if (!current.dragging) return;
    const PointerData data = pointerData(pointerId, current, hitRef.get());
    send<DragHandler>(current.drag.get(), [&](DragHandler& h) { h.onDrag(data); });
}

SceneObject* UiSystem::pointerUp(int pointerId, glm::vec2 screenPos) {
    return release(pointerId, screenPos, true);
}

// Does nothing for an id that is unknown or only hovering.
void UiSystem::cancelPointer(int pointerId) {
    if (auto it = pointers_.find(pointerId); it != pointers_.end()) {
        release(pointerId, it->second.position, false);
    }
}

// The one way a press ends: up, then click if allowed, then end of drag, then the hover exits.
// Returns the clicked object, or null when the pointer was not down, in which case a hovering
// entry stays untouched.
SceneObject* UiSystem::release(int pointerId, glm::vec2 screenPos, bool mayClick) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.down) return nullptr;
    // Taken out first: handlers may start new presses with the same pointer.
    PointerState state = std::move(it->second);
    pointers_.erase(it);
    state.delta = screenPos - state.position;
    state.position = screenPos;

    const ObjectRef hitRef(findTopmost(screenPos));
    const PointerData data = pointerData(pointerId, state, hitRef.get());
    send<PointerUpHandler>(state.press.get(), [&](PointerUpHandler& h) { h.onPointerUp(data); });

    // Read again: the up handler may have destroyed the widget or what lies under the finger.
    SceneObject* clicked = nullptr;
    SceneObject* press = state.press.get();
    // The click handler found from the release point must be the object that holds the press.
    // Pressing a button's icon and letting go over its label still clicks, because both lookups
    // climb to the button; letting go over another button does not.
    if (mayClick && press && findHandler<PointerClickHandler>(hitRef.get()) == press) {
        clicked = press;
        const PointerData click = pointerData(pointerId, state, hitRef.get());
        send<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.onPointerClick(click); });
    }
    if (state.dragging) {
        send<DragHandler>(state.drag.get(), [&](DragHandler& h) { h.onEndDrag(data); });
    }
    // The finger has left the screen: everything it was over hears it go.
    const PointerData gone = pointerData(pointerId, state, nullptr);
    for (const ObjectRef& o : state.hovered) {
        if (o)
            send<PointerExitHandler>(o.get(),
                                     [&](PointerExitHandler& h) { h.onPointerExit(gone); });
    }
    return clicked;
}

SceneObject* UiSystem::click(glm::vec2 screenPos) {
    pointerDown(kTapPointerId, screenPos);
    return pointerUp(kTapPointerId, screenPos);
}

bool UiSystem::pressButton(SceneObject& widget) {
    const auto* rt = widget.getComponent<RectTransform>();
    if (!rt) {
        Log::warning("Cannot press '" + widget.name() + "': it has no RectTransform");
        return false;
    }
    const glm::vec2 centre = rt->screenRect().center();
    // Noted before the tap, because the handlers it runs may move, cover or remove widgets. The
    // click may be taken by a parent, so the answer rests on what was hit, not on what was
    // clicked.
    const ObjectRef hit(findTopmost(centre));
    SceneObject* clicked = click(centre);
    return clicked && isWithin(hit.get(), widget);
}

// The walk goes from bottom to top, so the last match wins and the walk cannot stop at the first
// one.
SceneObject* UiSystem::findTopmost(glm::vec2 screenPos) const {
    SceneObject* top = nullptr;
    walkInDrawOrder(world_, [&](const UiVisit& v) {
        if (takesTouchAt(v, screenPos)) top = &v.object;
    });
    return top;
}

std::vector<SceneObject*> UiSystem::raycastAll(glm::vec2 screenPos) const {
    std::vector<SceneObject*> hits;
    walkInDrawOrder(world_, [&](const UiVisit& v) {
        if (takesTouchAt(v, screenPos)) hits.push_back(&v.object);
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

// An entry alone is not enough: a mouse that only hovers has one too, with down false.
bool UiSystem::isPointerDown(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.down;
}

bool UiSystem::anyPointerDown() const {
    for (const auto& [id, state] : pointers_) {
        if (state.down) return true;
    }
    return false;
}

// Null for an unknown id, and also when the press found no handler or was handed over to a drag.
SceneObject* UiSystem::pressedObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.press.get();
}

void UiSystem::buildDrawList(UiDrawList& out) const {
    out.clear();
    walkInDrawOrder(world_, [&](const UiVisit& v) {
        if (!v.placement.canvas) return;
        for (const auto& c : v.object.components()) {
            if (!live(*c)) continue;
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (!g) continue;
            UiDrawItem item;
            item.object = &v.object;
            item.canvasSortOrder = v.layer.sortOrder;
            item.screenRect = v.placement.screenRect();
            if (v.clip) {
                // A graphic wholly outside its clip is left out; one partly inside keeps its full
                // rectangle and carries the clip along.
                if (!item.screenRect.overlaps(*v.clip)) continue;
                item.clipped = true;
                item.clipRect = *v.clip;
            }
            // The absolute value keeps the scale positive for mirrored widgets: a scale of -2 with
            // a factor of 1.5 gives 3.
            item.pixelScale = glm::abs(v.placement.scale) * v.placement.scaleFactor;
            // Clamped before the group alpha is applied: alpha 0.8 under a tint of 1.5 becomes 1,
            // and a group at 0.5 then gives 0.5, not 0.6.
            item.color = glm::clamp(g->color * g->transitionTint, 0.0f, 1.0f);
            item.color.a *= v.groups.alpha;
            // Written as a negation so that a NaN alpha is dropped along with zero.
            if (!(item.color.a > 0.0f)) continue;
            if (g->describe(item)) out.items.push_back(item);
        }
    });
}

// Refills one shared list, so the returned reference shows new contents after the next call.
const UiDrawList& UiSystem::drawList() {
    buildDrawList(drawList_);
    return drawList_;
}

}  // namespace engine
