/*
 * Turns press, release and axis calls into per-frame answers: a key stays held until its release,
 * while its down and up edges last only until endFrame.
 */
#include "engine/core/InputState.h"

namespace engine {

void InputState::press(std::string_view key) {
    // A repeated press of a held key makes no second down edge.
    if (held_.insert(std::string(key)).second) down_.insert(std::string(key));
}

void InputState::release(std::string_view key) {
    auto it = held_.find(key);
    // Without an earlier press, a release leaves no up edge.
    if (it == held_.end()) return;
    held_.erase(it);
    up_.insert(std::string(key));
}

void InputState::setAxis(std::string_view axis, float value) {
    if (value > 1.0f) value = 1.0f;
    if (value < -1.0f) value = -1.0f;
    axes_[std::string(axis)] = value;
}

bool InputState::key(std::string_view key) const {
    return held_.find(key) != held_.end();
}
bool InputState::keyDown(std::string_view key) const {
    return down_.find(key) != down_.end();
}
bool InputState::keyUp(std::string_view key) const {
    return up_.find(key) != up_.end();
}

float InputState::axis(std::string_view axis) const {
    auto it = axes_.find(axis);
    return it == axes_.end() ? 0.0f : it->second;
}

void InputState::endFrame() {
    down_.clear();
    up_.clear();
    pointers_.clear();
}

}  // namespace engine
