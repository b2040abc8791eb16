/*
 * Turns a press or drag into a value, and the value into anchors or a fill amount. A screen point
 * becomes a fraction of the track, then a value that set clamps, stores, draws and announces.
 * Reading clamps the stored value again, so a range edited later takes effect without a new write.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

float Slider::clampToRange(float v) const {
    // The limits may be given in either order, while std::clamp requires the lower one first.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    // NaN would pass through the clamp and differ from itself, so each later write would count as
    // a change.
    if (std::isnan(v)) {
        Log::warning("Slider '" + object().name() + "': ignored a value that is not a number");
        return;
    }
    const float next = clampToRange(v);
    // Compares with the clamped reading, not the raw field: if 8 is stored and maxValue drops to
    // 5, writing 5 raises nothing.
    const bool changed = next != readValue();
    value_ = next;
    // Stored and drawn before raising, so a handler that reads the slider sees the new value.
    updateVisuals();
    if (changed && notify) onValueChanged.raise(next);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, a value of 2.5
    // gives 0.75.
    if (minValue == maxValue) return 0.0f;
    return std::clamp((readValue() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    if (std::isnan(t)) return;
    setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

int Slider::axis() const {
    return (direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft)
               ? 0
               : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

RectTransform* Slider::trackRect() const {
    for (RectTransform* part : {handleRect.get(), fillRect.get()}) {
        if (!part) continue;
        if (SceneObject* parent = part->object().parent()) {
            if (auto* rt = parent->getComponent<RectTransform>()) return rt;
        }
    }
    return object().getComponent<RectTransform>();
}

void Slider::moveTo(glm::vec2 screenPoint) {
    RectTransform* track = trackRect();
    if (!track) return;
    glm::vec2 local;
    if (!track->screenPointToLocalPoint(screenPoint, local)) return;
    // Keeps the handle at the same distance from the finger as when it was grabbed.
    local -= grabOffset_;
    const UiRect area = track->rect();
    const int a = axis();
    const float length = area.size()[a];
    if (length == 0.0f) return;
    // With a track starting at -100 and 200 long, local 50 gives 0.75, or 0.25 when reversed.
    float t = std::clamp((local[a] - area.min()[a]) / length, 0.0f, 1.0f);
    if (reversed()) t = 1.0f - t;
    setNormalizedValue(t);
}

void Slider::onPointerDown(const PointerData& pointer) {
    Selectable::onPointerDown(pointer);
    if (!isInteractable()) return;
    // An offset left from an earlier grab would shift a press on the bare track.
    grabOffset_ = glm::vec2(0.0f);
    RectTransform* handle = handleRect.get();
    RectTransform* track = trackRect();
    if (handle && track && handle->contains(pointer.position)) {
        glm::vec2 pressed, centre;
        if (track->screenPointToLocalPoint(pointer.position, pressed) &&
            track->screenPointToLocalPoint(handle->screenRect().center(), centre)) {
            grabOffset_ = pressed - centre;
        }
        return;
    }
    moveTo(pointer.position);
}

void Slider::onDrag(const PointerData& pointer) {
    if (isInteractable()) moveTo(pointer.position);
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Slider::update() {
    Selectable::update();
    // Follows range and direction edits made by game code.
    updateVisuals();
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const int a = axis();
    const bool back = reversed();
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        Image* filled = fill->object().getComponent<Image>();
        if (filled && filled->type == ImageType::Filled) {
            filled->fillAmount = t;
        } else {
            // At 0.3 the fill covers 0 to 0.3 of its parent, or 0.7 to 1 when reversed.
            lo[a] = back ? 1.0f - t : 0.0f;
            hi[a] = back ? 1.0f : t;
        }
        fill->setAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        lo[a] = hi[a] = back ? 1.0f - t : t;
        handle->setAnchors(lo, hi);
    }
}

}  // namespace engine
