#include "localization/ArabicText.h"

#include <algorithm>

#include "engine/text/DisplayOrder.h"
#include "engine/text/Utf8.h"

namespace {

bool isArabicMark(char32_t c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E8) ||
           (c >= 0x06EA && c <= 0x06ED);
}

// One line as FriBidi puts it into display order, joined and shaped.
std::u32string shapeLine(std::u32string_view line) {
    std::u32string out = engine::toDisplayOrder(line);
    // Hamza joins nothing and comes back as it went in; its own form keeps the line
    // recognisably shaped, so the text renderer does not join it a second time.
    std::replace(out.begin(), out.end(), U'\u0621', U'\uFE80');
    return out;
}

}  // namespace

std::u32string withoutArabicMarks(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (!isArabicMark(c)) out.push_back(c);
    }
    return out;
}

std::u32string withEasternArabicDigits(std::u32string_view text) {
    auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    auto isLatinLetter = [](char32_t c) {
        return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    };
    std::u32string out(text);
    for (std::size_t start = 0; start < out.size();) {
        if (!isDigit(out[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < out.size() && isDigit(out[end]))
            ++end;
        // Digits that belong to a Latin name (the F1 key) stay as that name is written.
        const bool inLatinName = (start > 0 && isLatinLetter(out[start - 1])) ||
                                 (end < out.size() && isLatinLetter(out[end]));
        if (!inLatinName) {
            for (std::size_t i = start; i < end; ++i)
                out[i] = 0x0660 + (out[i] - U'0');
        }
        start = end;
    }
    return out;
}

std::string arabicForDisplay(std::string_view logicalText) {
    const std::u32string text =
        withEasternArabicDigits(withoutArabicMarks(engine::decodeUtf8(logicalText)));
    std::u32string shaped;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(U'\n', start);
        shaped += shapeLine(std::u32string_view(text).substr(start, end - start));
        if (end == std::u32string::npos) break;
        shaped += U'\n';
        start = end + 1;
    }
    return engine::encodeUtf8(shaped);
}
