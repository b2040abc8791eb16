#pragma once
// One named sound of the effect player; a play picks one of its clips at random.
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

struct AudioItem {
    std::string name;
    float volume = 1.0f;              // kept with the item; the player uses its own effect volume
    float MinTimeBetweenCall = 0.0f;  // seconds
    bool loop = false;
    std::vector<engine::AudioClipPtr> clip;
    // Game seconds of the last positioned play; never played yet counts as long ago.
    float lastTimePlayed = std::numeric_limits<float>::lowest();
};
