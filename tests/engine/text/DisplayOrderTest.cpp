/*
 * Checks that toDisplayOrder turns text in reading order into the characters to draw from left to
 * right, that hasRightToLeft recognises such text before and after shaping, and that the UTF-8
 * conversions undo each other.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/text/DisplayOrder.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// In a mixed line the parts change places but a number keeps its digit order: the word followed by
// 12 is shown as 12 and then the word, not as 21.
TEST(DisplayOrder, RightToLeftLinesComeOutJoinedAndLeftToRight) {
    const struct {
        const char* what;
        std::u32string logical;
        std::u32string shown;
    } cases[] = {
        // lam (initial) ain (medial) beh (final): the last letter read stands leftmost
        {"a word", U"\u0644\u0639\u0628", U"\uFE90\uFECC\uFEDF"},
        {"lam and alef become one letter, no placeholder left", U"\u0644\u0627", U"\uFEFB"},
        {"a Latin name keeps its own order", U"\u0644\u0639\u0628 OK", U"OK \uFE90\uFECC\uFEDF"},
        {"a number reads left to right", U"\u0644\u0639\u0628 12", U"12 \uFE90\uFECC\uFEDF"},
        {"Latin stays put", U"Play 2", U"Play 2"},
        {"nothing", U"", U""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toDisplayOrder(c.logical), c.shown);
    }
}

TEST(DisplayOrder, RightToLeftIsFoundInEitherForm) {
    EXPECT_TRUE(hasRightToLeft(U"go \u0644\u0639\u0628"));  // logical letters
    EXPECT_TRUE(hasRightToLeft(U"\uFE90\uFECC\uFEDF"));     // presentation forms
    EXPECT_TRUE(hasRightToLeft(U"\u05E9\u05DC\u05D5\u05DD"));
    EXPECT_FALSE(hasRightToLeft(U"Level 12"));
    EXPECT_FALSE(hasRightToLeft(U"\u0661\u0662"));  // Eastern digits lean on their neighbours
}

// The text holds sequences of one, two, three and four bytes, so each UTF-8 length is converted
// both ways.
TEST(Utf8, EveryPlaneRoundTrips) {
    const std::string text = "Chơi 开始 Играть لعب \xF0\x9F\xA5\x8A";  // the last is U+1F94A
    const std::u32string points = U"Chơi 开始 Играть لعب \U0001F94A";
    EXPECT_EQ(decodeUtf8(text), points);
    EXPECT_EQ(encodeUtf8(points), text);
    EXPECT_EQ(decodeUtf8(""), U"");
    EXPECT_EQ(encodeUtf8(U""), "");
}

}  // namespace
}  // namespace engine
