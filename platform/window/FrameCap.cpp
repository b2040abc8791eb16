/*
 * Picks the cap from pause and menu state; time without input counts only in menus.
 */
#include "platform/window/FrameCap.h"

namespace platform {

int idleFrameCap(bool paused, bool inMenu, double secondsSinceInput) {
    if (paused) return kIdleFramesPerSecond;
    if (inMenu && secondsSinceInput >= kMenuIdleSeconds) return kIdleFramesPerSecond;
    return 0;
}

}  // namespace platform
