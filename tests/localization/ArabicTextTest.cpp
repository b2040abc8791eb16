#include <string>

#include <gtest/gtest.h>

#include "localization/ArabicText.h"
#include "tests/localization/LocalizationTestSupport.h"

namespace localization_test {
namespace {

TEST(ArabicText, LettersJoinInDisplayOrderWithoutMarksAndWithEasternDigits) {
    const struct {
        const char* what;
        const char* logical;
        std::u32string shown;  // left to right, as drawn
    } cases[] = {
        // lam (initial) ain (medial) beh (final), read from the right
        {"a word", "لعب", U"\uFE90\uFECC\uFEDF"},
        {"lam and alef become one letter", "لا", U"\uFEFB"},
        // the tanween over the teh is left out; waw-hamza does not join to the next letter
        {"a diacritic mark", "مؤقتًا", U"\uFE8E\uFE98\uFED7\uFE86\uFEE3"},
        {"digits", "100", U"\u0661\u0660\u0660"},
        {"two lines keep their order", "نعم\nلا", U"\uFEE2\uFECC\uFEE7\n\uFEFB"},
        {"Latin is left as it is", "OK 2", U"OK \u0662"},
        {"a key name keeps its digits", "F11 Q3", U"F11 Q3"},
        // lam ends the word before hamza, which joins nothing but takes its own form too
        {"hamza", "ملء", U"\uFE80\uFEDE\uFEE3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(codePoints(arabicForDisplay(c.logical)), c.shown);
    }
}

TEST(ArabicText, NumbersInASentenceStayInReadingOrder) {
    const std::u32string shown = codePoints(arabicForDisplay("تمت إضافة 100 عملة"));
    EXPECT_NE(shown.find(U"\u0661\u0660\u0660"), std::u32string::npos);
    for (char32_t c : shown) {
        // Only joined forms, spaces and Eastern digits are left.
        EXPECT_TRUE(c == U' ' || (c >= 0x0660 && c <= 0x0669) || (c >= 0xFE70 && c <= 0xFEFC))
            << std::hex << static_cast<unsigned>(c);
    }
}

}  // namespace
}  // namespace localization_test
