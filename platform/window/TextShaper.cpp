/*
 * Sorts single characters by fixed code point ranges, keeping no state, so the answers depend on
 * the text alone.
 */
#include "platform/window/TextShaper.h"

namespace platform {

bool needsShaping(std::u32string_view line) {
    for (char32_t c : line) {
        // Presentation forms, from U+FB50 up, lie outside these ranges, so a line made only of
        // them gives false. One base letter is enough for true.
        if ((c >= 0x0621 && c <= 0x064A) || (c >= 0x0671 && c <= 0x06D3) ||
            (c >= 0x05D0 && c <= 0x05EA)) {
            return true;
        }
    }
    return false;
}

bool isKana(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF);
}

bool isWideScript(char32_t c) {
    return isKana(c) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0xAC00 && c <= 0xD7AF);
}

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

bool isCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

}  // namespace platform
