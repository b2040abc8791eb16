#pragma once
// What the text renderer asks of a line before it meets a font: whether its right-to-left
// letters still need joining and reordering (engine/text does both), and where lines may break.
#include <string_view>

namespace platform {

// Arabic (or Hebrew) letters in logical order that still need joining and reordering.
// Text made of presentation forms has been shaped already (the game shapes its Arabic
// labels itself) and is in display order; shaping it again would reverse it.
bool needsShaping(std::u32string_view line);

bool isWideScript(char32_t c);  // CJK and kana: a line may break between any two
bool isKana(char32_t c);
bool isSpace(char32_t c);
bool isCombining(char32_t c);  // marks that belong to the letter before them

}  // namespace platform
