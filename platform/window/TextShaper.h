#pragma once
// Text before it meets a font: UTF-8 to code points and back, and right-to-left lines put
// into display order with their Arabic letters joined into presentation forms (FriBidi).
#include <string>
#include <string_view>

namespace platform {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// Arabic (or Hebrew) letters in logical order that still need joining and reordering.
// Text made of presentation forms has been shaped already (the game shapes its Arabic
// labels itself) and is in display order; shaping it again would reverse it.
bool needsShaping(std::u32string_view line);
bool hasRightToLeft(std::u32string_view line);
// One line in display order, left to right, Arabic joined.
std::u32string toDisplayOrder(std::u32string_view line);

bool isWideScript(char32_t c);  // CJK and kana: a line may break between any two
bool isKana(char32_t c);
bool isSpace(char32_t c);
bool isCombining(char32_t c);  // marks that belong to the letter before them

}  // namespace platform
