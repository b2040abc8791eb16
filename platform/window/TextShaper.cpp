#include "platform/window/TextShaper.h"

#include <fribidi.h>

#include <vector>

namespace platform {

std::u32string decodeUtf8(std::string_view text) {
    if (text.empty()) return {};
    std::vector<FriBidiChar> out(text.size() + 1);
    FriBidiStrIndex n = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()), out.data());
    return std::u32string(out.begin(), out.begin() + n);
}

std::string encodeUtf8(std::u32string_view text) {
    if (text.empty()) return {};
    std::vector<FriBidiChar> in(text.begin(), text.end());
    std::string out(text.size() * 4 + 1, '\0');
    FriBidiStrIndex n = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, in.data(), static_cast<FriBidiStrIndex>(in.size()), out.data());
    out.resize(static_cast<std::size_t>(n));
    return out;
}

bool needsShaping(std::u32string_view line) {
    for (char32_t c : line) {
        if ((c >= 0x0621 && c <= 0x064A) || (c >= 0x0671 && c <= 0x06D3) ||
            (c >= 0x05D0 && c <= 0x05EA)) {
            return true;
        }
    }
    return false;
}

bool hasRightToLeft(std::u32string_view line) {
    for (char32_t c : line) {
        if (FRIBIDI_IS_RTL(fribidi_get_bidi_type(c))) return true;
    }
    return false;
}

std::u32string toDisplayOrder(std::u32string_view line) {
    if (line.empty()) return {};
    std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(logical.size() + 1);
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // log2vis joins and shapes Arabic as it reorders.
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                         visual.data(), nullptr, nullptr, nullptr)) {
        return std::u32string(line);
    }
    std::u32string out;
    out.reserve(logical.size());
    for (std::size_t i = 0; i < logical.size(); ++i) {
        // Joining leaves zero-width placeholders behind for ligatures (lam-alef).
        if (visual[i] != 0xFEFF && visual[i] != 0x200D) out.push_back(visual[i]);
    }
    return out;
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
