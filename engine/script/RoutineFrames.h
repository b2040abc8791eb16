#pragma once
// Where the frames of routines live. Every call of a routine needs a frame for its locals, and
// a fight starts routines on every blow (a camera shake, a push, a flicker), so a frame that
// ends is kept, by size, for the next routine of that size instead of going back to the heap.
// At most kMaxRestingBytes rest at once; frames past that, and frames of more than
// kLargestKept bytes, come from the heap and go back to it. Frames made or ended off the
// thread that first used the routines bypass the keep.
#include <cstddef>

namespace engine::routineframes {

inline constexpr std::size_t kGranule = 64;
inline constexpr std::size_t kLargestKept = 4096;
inline constexpr std::size_t kMaxRestingBytes = std::size_t{1} << 20;

void* take(std::size_t size);
void give(void* frame, std::size_t size) noexcept;

// The bytes of frames resting for reuse now.
std::size_t restingBytes();

}  // namespace engine::routineframes
