/*
 * Checks that numbers get Eastern digits in Arabic and plain ones in the other languages, both
 * when formatted through the world and when a fixed number sits in a label.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/text/ShownNumbers.h"
#include "localization/LanguageDigits.h"
#include "localization/TextBinding.h"
#include "tests/localization/LocalizationTestSupport.h"

namespace localization_test {
namespace {

using LanguageDigitsTest = LocalizationTest;

TEST_F(LanguageDigitsTest, OnlyArabicWritesItsOwnDigits) {
    useLanguageDigits(world);
    for (int language = LanguageNumber::None; language <= LanguageNumber::Highest; ++language) {
        choose(language);
        EXPECT_EQ(engine::shownNumber(world, 305),
                  language == LanguageNumber::Arabic ? "٣٠٥" : "305")
            << "language " << language;
    }
}

TEST_F(LanguageDigitsTest, AFixedNumberFollowsTheLanguageEachTimeItIsEnabled) {
    useLanguageDigits(world);
    choose(LanguageNumber::Arabic);
    // Arabic is already chosen here, so binding alone changes the 3; the x in front is left as it
    // is.
    engine::Label& pack = label("x3");
    bindNumberText(pack);
    EXPECT_EQ(pack.text, "x٣");
    choose(LanguageNumber::English);
    reEnable(pack);
    EXPECT_EQ(pack.text, "x3");
    choose(LanguageNumber::Arabic);
    reEnable(pack);
    EXPECT_EQ(pack.text, "x٣");
}

}  // namespace
}  // namespace localization_test
