/*
 * Checks the translation tables and the word files they are filled from. A table is fetched
 * through its class's Instance(), filled by save_words and then read as a whole through texts() or
 * row by row through what_is_translataion, which writes into a label. The later tests hand
 * WordTableFile::parse a generated file with one line exchanged and expect an error that names the
 * file and the line. The last one follows such a refusal through to the screen, where labels keep
 * their text and the log holds the reason.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/DataError.h"
#include "engine/resources/Resources.h"
#include "localization/Language_Changer.h"
#include "localization/TranslationTables.h"
#include "localization/WordTableFile.h"
#include "tests/localization/LocalizationTestSupport.h"

namespace localization_test {
namespace {

using TableTest = LocalizationTest;

// The table is held as a function, so Instance() runs inside the test and not while the static
// array kTables is being built.
struct TableCase {
    const char* language;
    std::function<TranslationTable&()> table;
    const char* telling[4];  // rows 0, 2, 33 and 96
};

const TableCase kTables[] = {
    {"English",
     [] { return std::ref<TranslationTable>(English::Instance()); },
     {"RATE US", "PLAY", "VICTORY", "you lost, try again"}},
    {"Chinese",
     [] { return std::ref<TranslationTable>(Chinese::Instance()); },
     {"给我们打分", "玩", "胜利", "你输了，再试一次"}},
    {"Turkish",
     [] { return std::ref<TranslationTable>(Turkey::Instance()); },
     {"Bizi değerlendirin", "Oyun", "Zafer", "kaybettin, tekrar dene"}},
    {"Russian",
     [] { return std::ref<TranslationTable>(Russia::Instance()); },
     {"оцените нас", "Играть", "победа", "ты проиграл, попробуй еще раз"}},
    {"Arabic",
     [] { return std::ref<TranslationTable>(Arabic::Instance()); },
     {"قيمنا", "لعب", "نصر", "لقد فقدت ، حاول مرة أخرى"}},
    {"Spanish",
     [] { return std::ref<TranslationTable>(Spanish::Instance()); },
     {"Nos califica", "Jugar", "Victoria", "perdiste, intenta de nuevo"}},
    {"Vietnamese",
     [] { return std::ref<TranslationTable>(Vietniem::Instance()); },
     {"đánh giá chúng tôi", "Chơi", "Chiến thắng", "bạn thua rồi, thử lại"}},
    {"Indonesian",
     [] { return std::ref<TranslationTable>(Indonesia::Instance()); },
     {"nilai kami", "Bermain", "Kemenangan", "Anda kalah, coba lagi"}},
    {"Japanese",
     [] { return std::ref<TranslationTable>(Japanese::Instance()); },
     {"私たちを評価してください", "遊びます", "勝利", "失くしました、もう一度やり直してください"}},
};

TEST_F(TableTest, EveryTableHoldsEveryWordOfTheList) {
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.language);
        TranslationTable& table = c.table();
        table.save_words(kWordCount);
        const std::vector<std::string_view>& rows = table.texts();
        // This has to stop the test on a mismatch: the loop indexes kWordNames with a row of the
        // table, and the checks below go as far as row 96.
        ASSERT_EQ(rows.size(), kWordNames.size());
        for (std::size_t row = 0; row < rows.size(); ++row)
            EXPECT_FALSE(rows[row].empty()) << "row " << row << " (" << kWordNames[row] << ")";
        EXPECT_EQ(rows[0], c.telling[0]);
        EXPECT_EQ(rows[2], c.telling[1]);
        EXPECT_EQ(rows[33], c.telling[2]);
        EXPECT_EQ(rows[96], c.telling[3]);
        // Numbers are written with Western digits; Arabic turns them when it shows them.
        EXPECT_NE(rows[static_cast<int>(Word_is::Coinsareaddedtoyourtotalcoins)].find("100"),
                  std::string_view::npos);
    }
    // Looked at once all nine tables are filled: a refused word file logs a message with its path,
    // as the Spanish case further down shows, so a clean log means every file was accepted.
    EXPECT_FALSE(engine::Log::containsSubstring("data/lang/words/"));
}

TEST_F(TableTest, ARowOutsideTheTableSendsNothing) {
    engine::Label& shown = label("before");
    // With no language chosen this component leaves "before" standing, so a later change of the
    // text can only come from the direct calls below.
    shown.object().addComponent<Language_Changer>(Word_is::Play);  // language 0: no table
    English& table = English::Instance();
    table.save_words(kWordCount);
    // The nearest rows outside the valid range, which runs from 0 to kWordCount - 1.
    for (int row : {kWordCount, -1}) {
        table.what_is_translataion(row, &shown.object());
        EXPECT_EQ(shown.text, "before") << "row " << row;
    }
    table.what_is_translataion(static_cast<int>(Word_is::Play), &shown.object());
    EXPECT_EQ(shown.text, "PLAY");

    // A shorter build holds only the rows that fit.
    table.set__words(3);
    // Three words are rows 0 to 2. Play is row 2 and still fits, Settings lies beyond it, so the
    // label keeps the "PLAY" of the call before.
    table.what_is_translataion(static_cast<int>(Word_is::Settings), &shown.object());
    EXPECT_EQ(shown.text, "PLAY");
}

TEST_F(TableTest, TwoTablesPlacedInASceneMakeWayForOneFreshInstance) {
    // Held as Ref because both components are gone by the end of the test; a plain pointer could
    // not be asked whether its target still exists.
    engine::Ref<Chinese> first(world.createObject("TableA")->addComponent<Chinese>());
    engine::Ref<Chinese> second(world.createObject("TableB")->addComponent<Chinese>());
    Chinese& table = Chinese::Instance();
    // Neither of the two placed tables is chosen: Instance() answers with a third on an object
    // named after the class, and a second call returns the same one.
    EXPECT_EQ(table.object().name(), "Chinese");
    EXPECT_EQ(&Chinese::Instance(), &table);
    world.runFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    ASSERT_EQ(world.findObjectsOfType<Chinese>(true).size(), 1u);
    EXPECT_EQ(world.findObjectOfType<Chinese>(true), &table);
    table.save_words(kWordCount);
    EXPECT_EQ(table.texts()[33], "胜利");

    // One placed in a scene is the instance and takes the class's name.
    engine::World another;
    Russia* placed = another.createObject("Words")->addComponent<Russia>();
    // Instance() is given no world, yet it has to find the component in `another` while the
    // fixture's world still exists.
    EXPECT_EQ(&Russia::Instance(), placed);
    EXPECT_EQ(placed->object().name(), "Russia");
}

// A word file of the whole list with line `line` (the first word is on line 2) replaced.
std::string wordFile(int line = 0, const std::string& replacement = "") {
    std::string text = "<Words LANG=\"Test\">\n";
    for (std::size_t i = 0; i < kWordNames.size(); ++i) {
        const bool replaced = static_cast<int>(i) + 2 == line;
        text += replaced ? replacement
                         : "  <word name=\"" + std::string(kWordNames[i]) + "\">w" +
                               std::to_string(i) + "</word>";
        // Added after a replacement too, even an empty one, so that the words below keep their
        // line numbers.
        text += "\n";
    }
    return text + "</Words>\n";
}

TEST_F(TableTest, AFaultyWordFileIsRefusedNamingFileAndLine) {
    // The unchanged file has to parse first; otherwise the refusals below could come from wordFile
    // itself and not from the fault put in.
    EXPECT_EQ(WordTableFile::parse(wordFile(), "data/lang/words/test.xml")[33], "w33");
    const struct {
        const char* fault;
        std::string text;
        const char* message;
    } cases[] = {
        {"a word left out", wordFile(35, ""),
         "data/lang/words/test.xml: Words: has no word named \"Victory\" (line 1)"},
        {"a misspelt name", wordFile(35, "<word name=\"Victroy\">w</word>"),
         "data/lang/words/test.xml: Words/word[33]: no word of the list is named \"Victroy\" "
         "(line 35)"},
        {"a word given twice", wordFile(35, "<word name=\"Play\">w</word>"),
         "data/lang/words/test.xml: Words/word[33]: \"Play\" is already given on line 4 "
         "(line 35)"},
        {"an empty text", wordFile(35, "<word name=\"Victory\"></word>"),
         "data/lang/words/test.xml: Words/word[33]: \"Victory\" has no text (line 35)"},
        {"a word without a name", wordFile(35, "<word>w</word>"),
         "data/lang/words/test.xml: Words/word[33]@name: missing (line 35)"},
        {"broken XML", wordFile(35, "<word name=\"Victory\">w</wrd>"),
         "data/lang/words/test.xml: line 35, column "},
        {"another kind of file", "<Language ID=\"1\"/>",
         "data/lang/words/test.xml: Language: the top element must be <Words>, not <Language> "
         "(line 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        try {
            WordTableFile::parse(c.text, "data/lang/words/test.xml");
            // Reached only when parse returns without throwing. An exception of another type is
            // not caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            // rfind with position 0 can match only at the very start, which makes this a prefix
            // test. The broken XML case needs that, as its message ends before the column number.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST_F(TableTest, ATableWithARefusedFileLeavesLabelsAsTheyAre) {
    world.system<engine::Resources>().registerText("lang/words/spanish.xml",
                                                   wordFile(5, "<word name=\"Start\"/>"));
    choose(LanguageNumber::Spanish);
    engine::Label& shown = label("PLAY");
    shown.object().addComponent<Language_Changer>(Word_is::Play);
    // Play itself is sound in that file, yet its label stays as it was: one faulty line refuses
    // the whole file.
    EXPECT_EQ(shown.text, "PLAY");
    EXPECT_TRUE(engine::Log::contains(
        "data/lang/words/spanish.xml: Words/word[3]: \"Start\" has no text (line 5)"));
}

}  // namespace
}  // namespace localization_test
