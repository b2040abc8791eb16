/*
 * Checks that western digits are rewritten in the script given by its zero character and read
 * back, and that a World takes that zero from its ShownDigits system.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/text/ShownNumbers.h"

namespace engine {
namespace {

// Letters and the colon pass through unchanged, but with the zero U+0660 the percent sign is
// replaced as well and must be turned back.
TEST(ShownNumbers, DigitsAreWrittenInTheGivenScriptAndReadBack) {
    const struct {
        const char* western;
        char32_t zero;
        const char* shown;
    } cases[] = {
        {"1250", U'\u0660', "١٢٥٠"}, {"01:23", U'\u0660', "٠١:٢٣"},
        {"45%", U'\u0660', "٤٥٪"},   {"x3", U'\u0660', "x٣"},
        {"1250", U'\u06F0', "۱۲۵۰"}, {"x3 LEVEL 9", U'0', "x3 LEVEL 9"},
        {"", U'\u0660', ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.western);
        EXPECT_EQ(withDigits(c.western, c.zero), c.shown);
        EXPECT_EQ(westernDigits(c.shown), c.western);
    }
    EXPECT_EQ(westernDigits("لعب ٣ and 4"), "لعب 3 and 4");
}

TEST(ShownNumbers, AWorldWritesTheDigitsItIsToldAtTheMomentOfWriting) {
    World world;
    EXPECT_EQ(shownNumber(world, 2024), "2024") << "nobody told the world";
    char32_t zero = U'\u0660';
    // The callback captures `zero` by reference, so the assignment further down changes the next
    // number without setting the callback again.
    world.system<ShownDigits>().zero = [&zero] { return zero; };
    EXPECT_EQ(shownNumber(world, 2024), "٢٠٢٤");
    EXPECT_EQ(shownNumber(world, -7), "-٧");
    EXPECT_EQ(shownDigits(world, "02:05"), "٠٢:٠٥");
    zero = U'0';
    EXPECT_EQ(shownNumber(world, 2024), "2024") << "the next number follows a new choice";
}

}  // namespace
}  // namespace engine
