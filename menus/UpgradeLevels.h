#pragma once
// What an upgrade bar and the clip-size pips share: below the last level the buy button
// shows with the next level's price; at the last level it hides and the price label empties.
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {
class Label;
}

// Returns the level the next purchase buys (the current level once at the end). A price
// missing from `prices` leaves the button hidden: nothing is sold for a made-up price.
int showNextUpgrade(int level, int finalLevel, const std::vector<int>& prices,
                    const engine::ObjectRef& button, engine::Label* priceText);
