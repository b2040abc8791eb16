/*
 * Converts whole strings between UTF-8 and code points with FriBidi, sizing each buffer for the
 * worst case and then trimming it.
 */
#include "engine/text/Utf8.h"

#include <fribidi.h>

#include <vector>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    if (text.empty()) return {};
    // A code point takes at least one byte, so the byte count bounds the result.
    std::vector<FriBidiChar> out(text.size() + 1);
    const FriBidiStrIndex n = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()), out.data());
    return std::u32string(out.begin(), out.begin() + n);
}

std::string encodeUtf8(std::u32string_view text) {
    if (text.empty()) return {};
    std::vector<FriBidiChar> in(text.begin(), text.end());
    // Four bytes per code point at most, plus the ending zero: "é" gets 5 and keeps 2.
    std::string out(text.size() * 4 + 1, '\0');
    const FriBidiStrIndex n = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, in.data(), static_cast<FriBidiStrIndex>(in.size()), out.data());
    out.resize(static_cast<std::size_t>(n));
    return out;
}

}  // namespace engine
