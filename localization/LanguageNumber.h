#pragma once
// The interface language as the store keeps it ("language_selected"): 0 until the player
// has chosen, then 1 to 9.
#include <string_view>

namespace engine {
class World;
}

namespace LanguageNumber {

inline constexpr int None = 0;
inline constexpr int English = 1;
inline constexpr int Chinese = 2;
inline constexpr int Turkish = 3;
inline constexpr int Russian = 4;
inline constexpr int Arabic = 5;  // the one shown joined and right to left
inline constexpr int Spanish = 6;
inline constexpr int Vietnamese = 7;
inline constexpr int Indonesian = 8;
inline constexpr int Japanese = 9;
inline constexpr int Highest = Japanese;

// The stored number, 0 when none is stored.
int stored(engine::World& world);
void store(engine::World& world, int number);

}  // namespace LanguageNumber
