#include "game/scenes/FaderCurtain.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

float FaderCurtain::darknessAt(float t) const {
    if (t <= 0.0f) return 0.0f;
    if (t < blackFrom) return blackFrom > 0.0f ? t / blackFrom : 1.0f;
    if (t < clearFrom) return 1.0f;
    const float rest = 1.0f - clearFrom;
    return rest > 0.0f ? std::clamp(1.0f - (t - clearFrom) / rest, 0.0f, 1.0f) : 0.0f;
}

void FaderCurtain::onEnable() {
    // Clear when it comes up; the clip darkens it from its first frame.
    if (image) image->setAlpha(0.0f);
}

void FaderCurtain::lateUpdate() {
    if (!animator || !image) return;
    image->setAlpha(darknessAt(animator->normalizedTime()));
}
