#pragma once
// Clips everything below it to its own rectangle, for drawing and for touches alike: the
// entries of a scrolling list that have scrolled out of view are neither drawn nor pressed.
// Masks nest (the visible part is the overlap of all of them).
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {
    KE_COMPONENT(RectMask, Component)
};

}  // namespace engine
