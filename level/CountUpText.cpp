/*
 * Moves the shown number from its present value to a target along a curve that slows toward the
 * end.
 */
#include "level/CountUpText.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/text/ShownNumbers.h"

void CountUpText::setTarget(int value) {
    target_ = value;
    if (value <= shown_ || seconds <= 0.0f) {
        show(value);
        return;
    }
    // A new target during a count starts from the number on screen, so the label does not jump.
    from_ = shown_;
    since_ = world().time().unscaledTime;
}

void CountUpText::finish() {
    show(target_);
}

void CountUpText::update() {
    if (!counting()) return;
    const float t =
        std::clamp(static_cast<float>(world().time().unscaledTime - since_) / seconds, 0.0f, 1.0f);
    // Fast at first, settling on the last coins.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    // From 0 to 100, half the time shows 75.
    show(from_ + static_cast<int>(std::lround(eased * static_cast<float>(target_ - from_))));
}

void CountUpText::show(int value) {
    shown_ = value;
    if (auto* label = object().getComponent<engine::Label>())
        label->text = engine::shownNumber(world(), value);
}
