#pragma once
// Key events put on SDL's own queue, so a scripted key travels the same road as a player's.
#include <string>

namespace platform {

// Queues a key going down or up for the key SDL calls `keyName` ("Space", "A", "Left").
// Returns false, queueing nothing, when SDL knows no key by that name.
bool pushKeyEvent(const std::string& keyName, bool down);

}  // namespace platform
