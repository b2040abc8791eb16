/*
 * Slides a list of level buttons by easing the panel's position a fraction of the remaining way
 * each frame. onEnable puts the panel back at its origin and sets up the search; update then runs
 * toward the last button until the newest one meets the marker, and outside a drag also pulls the
 * panel back between its end positions.
 */
#include "menus/levelSelection_Scroll.h"

#include <algorithm>
#include <glm/gtx/compatibility.hpp>

#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "progression/StoredKeys.h"

namespace {
engine::RectTransform* rectOf(const engine::ObjectRef& o) {
    return o ? o->getComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

float levelSelection_Scroll::gapBetween(const engine::RectTransform& a,
                                        const engine::RectTransform& b) {
    const engine::UiRect ra = a.canvasRect();
    const engine::UiRect rb = b.canvasRect();
    // On each axis the gap is the larger of the two one-sided distances, or 0 when the spans
    // overlap. Gaps of 3 across and 4 down give hypot(3, 4) = 5.
    const float dx = std::max({0.0f, rb.x - (ra.x + ra.width), ra.x - (rb.x + rb.width)});
    const float dy = std::max({0.0f, rb.y - (ra.y + ra.height), ra.y - (rb.y + rb.height)});
    return std::hypot(dx, dy);
}

void levelSelection_Scroll::onEnable() {
    speed = kSeekSpeed;
    if (panel) panel->anchoredPosition = glm::vec2(0.0f);
    unlocked_level_number = engine::settings(world()).getInt(StoredKeys::levels_unlocked);
    const int n = unlocked_level_number;
    // update indexes unlocked without a check of its own, so the range is proved here.
    seeking_ = n > 0 && n < static_cast<int>(unlocked.size()) && rectOf(unlocked[n]);
    start = true;
}

void levelSelection_Scroll::onDisable() {
    seeking_ = false;
}

float levelSelection_Scroll::boundOf(const engine::ObjectRef& button) const {
    engine::RectTransform* r = rectOf(button);
    // The panel moves opposite to the button it brings in: a button at 600 needs the panel at
    // -600.
    return r ? -axisOf(r->anchoredPosition) : 0.0f;
}

void levelSelection_Scroll::moveToward(float target) {
    const engine::Time& time = world().time();
    // With time nearly stopped deltaTime would barely move the list, so a fixed share is used.
    // Otherwise, at speed 5, a frame of 0.02 s covers 0.1 of the remaining distance.
    const float f = time.timeScale < 0.1f ? kPausedBlend : time.deltaTime * speed;
    glm::vec2 p = panel->anchoredPosition;
    if (Scroll_Type == ScrollType::HORIZONTAL)
        p.x = glm::mix(p.x, target, f);
    else
        p.y = glm::mix(p.y, target, f);
    panel->anchoredPosition = p;
}

void levelSelection_Scroll::update() {
    if (!panel) return;
    if (seeking_) {
        engine::RectTransform* newest = rectOf(unlocked[unlocked_level_number]);
        engine::RectTransform* marker = rectOf(mid_coll);
        if (newest && marker && gapBetween(*newest, *marker) < kTouchDistance) {
            start = false;
            speed = kHoldSpeed;
            seeking_ = false;
        }
    }
    if (start && !bttn.empty()) moveToward(boundOf(bttn.back()));
    if (dragging || bttn.empty()) return;
    const float first = boundOf(bttn.front());
    const float last = boundOf(bttn.back());
    const float at = axisOf(panel->anchoredPosition);
    // Buttons at x 0 and 3000 give bounds 0 and -3000, while buttons going down to y -3000 give 0
    // and 3000, so the comparisons are reversed between the two directions.
    if (Scroll_Type == ScrollType::HORIZONTAL) {
        if (at > first)
            moveToward(first);
        else if (at < last)
            moveToward(last);
    } else {
        if (at < first)
            moveToward(first);
        else if (at > last)
            moveToward(last);
    }
}

void levelSelection_Scroll::bindOperations(engine::Operations<levelSelection_Scroll>& ops) {
    ops.bind<&levelSelection_Scroll::StartDrag>(Op::StartDrag);
    ops.bind<&levelSelection_Scroll::EndDrag>(Op::EndDrag);
}
