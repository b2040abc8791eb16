#pragma once
// The translation table of a language number (1 English ... 9 Japanese).
namespace engine {
class SceneObject;
}

// Rebuilds the table of `language` and has it send row `row` to `receiver`; false, and
// nothing sent, when the number has no table (0 or outside 1 to 9).
bool sendTableWord(int language, int row, engine::SceneObject& receiver);
