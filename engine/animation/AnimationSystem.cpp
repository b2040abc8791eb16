/*
 * Keeps the list of enabled animators and advances them in turn. A removal during the pass only
 * nulls its entry, so the indices hold still, and the nulls are swept out once the pass is over.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Digest.h"

namespace engine {

void AnimationSystem::animate(float dt) {
    animating_ = true;
    // Animators enabled by an event during this pass start with the next frame.
    const std::size_t count = animators_.size();
    // Walks by index because an add() during the pass may reallocate the vector, which would break
    // iterators.
    for (std::size_t i = 0; i < count; ++i) {
        if (Animator* a = animators_[i]) a->advance(dt);
    }
    animating_ = false;
    if (holes_) {
        std::erase(animators_, nullptr);
        holes_ = false;
    }
}

void AnimationSystem::add(Animator* animator) {
    // A second entry for the same animator would advance it twice a frame.
    if (!animator ||
        std::find(animators_.begin(), animators_.end(), animator) != animators_.end()) {
        return;
    }
    animators_.push_back(animator);
}

void AnimationSystem::remove(Animator* animator) {
    auto it = std::find(animators_.begin(), animators_.end(), animator);
    if (it == animators_.end()) return;
    if (animating_) {
        *it = nullptr;
        holes_ = true;
    } else {
        animators_.erase(it);
    }
}

std::size_t AnimationSystem::animatorCount() const {
    return animators_.size() - std::count(animators_.begin(), animators_.end(), nullptr);
}

void AnimationSystem::digest(Digest& digest) const {
    for (const Animator* a : animators_) {
        if (!a) continue;
        digest.add(a->currentStateName());
        digest.add(static_cast<double>(a->normalizedTime()));
    }
}

}  // namespace engine
