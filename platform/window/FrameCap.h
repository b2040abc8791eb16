#pragma once
// How fast a window is drawn while nothing moves for the player: paused, or in a menu nobody
// has touched for a while. A phone keeps its battery; a touch or a key brings the full pace
// back at once.
namespace platform {

inline constexpr int kIdleFramesPerSecond = 30;
inline constexpr double kMenuIdleSeconds = 3.0;  // untouched this long, a menu is idle

// The frames per second to hold the window to, or 0 for no cap beyond the usual pace.
int idleFrameCap(bool paused, bool inMenu, double secondsSinceInput);

}  // namespace platform
