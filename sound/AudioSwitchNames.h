#pragma once
// What an audio switch button is told after its switch flipped: show the picture of the
// stored state, the music switch's or the sound switch's.
#include "engine/script/Name.h"

namespace AudioSwitch {
struct Op {
    KE_NAME(sprite_swap);   // after the music switch flipped
    KE_NAME(sprite_swap2);  // after the sound switch flipped
};
}  // namespace AudioSwitch
