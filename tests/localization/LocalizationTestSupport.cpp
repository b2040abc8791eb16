/*
 * Decodes UTF-8 by hand so that tests can compare single code points.
 */
#include "tests/localization/LocalizationTestSupport.h"

namespace localization_test {

std::u32string codePoints(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // Strips the length bits from the lead byte: for D9 A1, 0xD9 & 0x1F is 0x19, which shifted
        // by 6 and joined with 0x21 gives U+0661.
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace localization_test
