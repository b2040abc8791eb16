#pragma once
// Arabic as the screen shows it. Labels hold their text the way it is drawn, left to right:
// the letters joined into their contextual forms (initial, medial, final, isolated) and in
// display order, vowel and other diacritic marks left out (the interface font would stack
// them badly and players read the words without them), and Western digits written as
// Eastern Arabic ones (100 -> ١٠٠) unless they are part of a Latin name (the F1 key).
// Each line is shaped on its own.
#include <string>
#include <string_view>

std::string arabicForDisplay(std::string_view logicalText);

// The steps on their own, for the display path and its tests.
std::u32string withoutArabicMarks(std::u32string_view text);
std::u32string withEasternArabicDigits(std::u32string_view text);
