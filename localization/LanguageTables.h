#pragma once
// The translation table of a language number (1 English ... 9 Japanese).
#include <string_view>

namespace engine {
class SceneObject;
}

// Rebuilds the table of `language` and has it send row `row` to `receiver`; false, and
// nothing sent, when the number has no table (0 or outside 1 to 9).
bool sendTableWord(int language, int row, engine::SceneObject& receiver);
// Row `row` of the table of `language`, in typing order; empty when the number has no table
// or the table no such row.
std::string_view tableWord(int language, int row);
