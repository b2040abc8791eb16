/*
 * Binds words to labels and checks which text wins: the label's own text for the chosen language,
 * the word from the tables, or the authored text. Each test stores a language number in the
 * fixture's world and then binds a label or switches it off and on. The text is picked at those
 * moments, not when the number is stored, so the order of these calls matters throughout.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "localization/ArabicText.h"
#include "localization/Language_Changer.h"
#include "localization/TextBinding.h"
#include "tests/localization/LocalizationTestSupport.h"

namespace localization_test {
namespace {

using WordLabelTest = LocalizationTest;

// Own texts by language number, "own 0" to "own 9".
std::vector<std::string> ownTexts() {
    std::vector<std::string> texts;
    for (int n = 0; n <= LanguageNumber::Highest; ++n)
        texts.push_back("own " + std::to_string(n));
    return texts;
}

TEST_F(WordLabelTest, ALabelShowsItsWordInTheStoredLanguage) {
    const struct {
        int language;
        std::string shown;
    } cases[] = {
        {LanguageNumber::None, "Victory!"},  // nothing chosen yet: the authored text stays
        {LanguageNumber::English, "VICTORY"},
        {LanguageNumber::Chinese, "胜利"},
        {LanguageNumber::Turkish, "Zafer"},
        {LanguageNumber::Russian, "победа"},
        {LanguageNumber::Arabic, arabicForDisplay("نصر")},
        {LanguageNumber::Vietnamese, "Chiến thắng"},
        {LanguageNumber::Japanese, "勝利"},
        {12, "Victory!"},  // a number with no table
        {-1, "Victory!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        choose(c.language);
        // A new label for each pass, so the authored text is there again for the numbers without a
        // table.
        engine::Label& shown = label("Victory!");
        Language_Changer& word = bindWord(shown, Word_is::Victory);
        EXPECT_EQ(shown.text, c.shown);
        EXPECT_EQ(Language_Changer::language_number, c.language);
        if (c.language >= 1 && c.language <= LanguageNumber::Highest) {
            // Victory is entry 33 of the 97 names. This is checked only for languages 1 to
            // Highest; the other cases just keep the authored text.
            EXPECT_EQ(word.selected_text_count_is, 33);
            ASSERT_EQ(word.typesStrings.size(), 97u);
            EXPECT_EQ(word.typesStrings[33], "Victory");
        }
    }
}

TEST_F(WordLabelTest, ATranslationWaitsForTheNextEnable) {
    choose(LanguageNumber::English);
    engine::Label& shown = label("Play");
    bindWord(shown, Word_is::Play);
    EXPECT_EQ(shown.text, "PLAY");
    choose(LanguageNumber::Spanish);
    EXPECT_EQ(shown.text, "PLAY");  // stays until the panel comes back
    reEnable(shown);
    EXPECT_EQ(shown.text, "Jugar");
}

TEST_F(WordLabelTest, AFullSetOfOwnTextsWinsOverTheTables) {
    choose(LanguageNumber::Russian);
    engine::Label& full = label("Play");
    Language_Changer& fullWord = bindWord(full, Word_is::Play, ownTexts());
    EXPECT_TRUE(fullWord.is_own_text);
    EXPECT_EQ(full.text, "own 4");

    std::vector<std::string> gap = ownTexts();
    // One empty entry is enough to fail the fill check, even though the chosen language, 4, still
    // has an own text; the table's Russian word is shown instead.
    gap[7] = "";
    engine::Label& partial = label("Play");
    Language_Changer& partialWord = bindWord(partial, Word_is::Play, gap);
    EXPECT_FALSE(partialWord.CheckForFills());
    EXPECT_FALSE(partialWord.is_own_text);
    EXPECT_EQ(partial.text, "Играть");

    // Language 0 has an own text too.
    choose(LanguageNumber::None);
    reEnable(full);
    EXPECT_EQ(full.text, "own 0");
}

TEST_F(WordLabelTest, AnOwnTextLabelWithAGapShowsTheTablesWordThere) {
    std::vector<std::string> gap = ownTexts();
    gap[LanguageNumber::Chinese] = "";
    gap.resize(LanguageNumber::Spanish + 1);  // nothing for 7 to 9
    engine::Label& shown = label("Play");
    Language_Changer& word = bindWord(shown, Word_is::Play, gap);
    // Set by hand, since binding a list with a gap does not turn it on. Each language then tries
    // its own text first: 3 has one, 2 is empty and Japanese lies past the end of the shortened
    // list, so the last two take the table's word.
    word.is_own_text = true;
    const struct {
        int language;
        std::string shown;
    } cases[] = {
        {LanguageNumber::Turkish, "own 3"},
        {LanguageNumber::Chinese, "玩"},
        {LanguageNumber::Japanese, "遊びます"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        choose(c.language);
        reEnable(shown);
        EXPECT_EQ(shown.text, c.shown);
    }
}

TEST_F(WordLabelTest, ArabicIsShapedWithEasternDigitsAndEnglishComesBackPlain) {
    engine::Label& coins = label("100 COINS");
    bindWord(coins, Word_is::Coinsareaddedtoyourtotalcoins);
    std::vector<std::string> own = ownTexts();
    // Replacing one entry keeps the set full, so this label's own texts still win over the tables.
    own[LanguageNumber::Arabic] = "المستوى 3";
    engine::Label& level = label("LEVEL");
    bindWord(level, Word_is::Level, own);

    choose(LanguageNumber::Arabic);
    reEnable(coins);
    reEnable(level);
    EXPECT_EQ(coins.text, arabicForDisplay("تمت إضافة 100 عملة إلى مجموع عملاتك"));
    // Comparing with arabicForDisplay alone would pass whatever digits it produced, so the Eastern
    // 1, 0, 0 are looked for separately.
    EXPECT_NE(codePoints(coins.text).find(U"\u0661\u0660\u0660"), std::u32string::npos);
    EXPECT_EQ(level.text, arabicForDisplay("المستوى 3"));
    EXPECT_NE(codePoints(level.text).find(U'\u0663'), std::u32string::npos);

    choose(LanguageNumber::English);
    reEnable(coins);
    reEnable(level);
    EXPECT_EQ(coins.text, "100 COINS ARE ADDED TO YOUR TOTAL COINS");
    EXPECT_EQ(level.text, "own 1");
}

TEST_F(WordLabelTest, AnObjectWithoutATextWidgetIgnoresItsWord) {
    choose(LanguageNumber::English);
    engine::SceneObject* bare = world.createObject("NoText");
    Language_Changer* word = bare->addComponent<Language_Changer>(Word_is::Play);
    EXPECT_FALSE(word->my_text);
    // The word is still resolved to its index, although there is no widget to write it to.
    EXPECT_EQ(word->selected_text_count_is, 2);
}

}  // namespace
}  // namespace localization_test
