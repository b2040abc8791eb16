#include "localization/ArabicText.h"

#include <fribidi.h>

#include <vector>

namespace {

bool isArabicMark(char32_t c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E8) ||
           (c >= 0x06EA && c <= 0x06ED);
}

std::u32string decode(std::string_view text) {
    if (text.empty()) return {};
    std::vector<FriBidiChar> out(text.size() + 1);
    const FriBidiStrIndex n = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()), out.data());
    return std::u32string(out.begin(), out.begin() + n);
}

std::string encode(std::u32string_view text) {
    if (text.empty()) return {};
    std::vector<FriBidiChar> in(text.begin(), text.end());
    std::string out(text.size() * 4 + 1, '\0');
    const FriBidiStrIndex n = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, in.data(), static_cast<FriBidiStrIndex>(in.size()), out.data());
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// One line: joined and shaped as FriBidi reorders it into display order.
std::u32string shapeLine(std::u32string_view line) {
    if (line.empty()) return {};
    std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(logical.size() + 1);
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                         visual.data(), nullptr, nullptr, nullptr)) {
        return std::u32string(line);
    }
    std::u32string out;
    out.reserve(logical.size());
    for (std::size_t i = 0; i < logical.size(); ++i) {
        // A lam-alef ligature leaves a zero-width placeholder where its second letter was.
        if (visual[i] == 0xFEFF || visual[i] == 0x200D) continue;
        // Hamza joins nothing and comes back as it went in; its own form keeps the line
        // recognisably shaped, so the text renderer does not join it a second time.
        out.push_back(visual[i] == 0x0621 ? 0xFE80 : visual[i]);
    }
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
    const std::u32string text = withEasternArabicDigits(withoutArabicMarks(decode(logicalText)));
    std::u32string shaped;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(U'\n', start);
        shaped += shapeLine(std::u32string_view(text).substr(start, end - start));
        if (end == std::u32string::npos) break;
        shaped += U'\n';
        start = end + 1;
    }
    return encode(shaped);
}
