/*
 * Feeds the language manager small XML files held in memory and checks the texts it hands to
 * labels bound by key. A language change takes three steps: store the number, tell the manager to
 * reload, then enable the label again. The tests leave out or spoil one part at a time, such as
 * the file, the key, the reload or the manager itself, and check what is shown instead.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/BuildKind.h"
#include "engine/resources/Resources.h"
#include "localization/ArabicText.h"
#include "localization/Langauge_Changer_UI_Text.h"
#include "localization/Language_Changer_Manager.h"
#include "localization/TextBinding.h"
#include "tests/localization/LocalizationTestSupport.h"

namespace localization_test {
namespace {

// Language files of the test, in memory: file i is "test/i.xml".
class ManagerTest : public LocalizationTest {
  protected:
    // The build kind is kept outside the world, so it is saved here and put back in TearDown. It
    // is turned off because a missing text then shows its key instead of "Undefined".
    void SetUp() override {
        LocalizationTest::SetUp();
        wasDevelopment_ = engine::isDevelopmentBuild();
        engine::setDevelopmentBuild(false);
        file(0,
             "<Language ID=\"0\" LANG=\"English\">\n"
             "  <text key=\"PAUSED\">PAUSED (default)</text>\n"
             "</Language>\n");
        file(1,
             "<Language ID=\"1\" LANG=\"English\">\n"
             "  <text key=\"PAUSED\">PAUSED</text>\n"
             "  <text key=\"Controls\">Controls</text>\n"
             "</Language>\n");
        file(4,
             "<Language ID=\"4\" LANG=\"Russian\">\n"
             "  <text key=\"PAUSED\">ПАУЗА</text>\n"
             "  <text key=\"Controls\">Управление</text>\n"
             "</Language>\n");
        file(5,
             "<Language ID=\"5\" LANG=\"Arabic\">\n"
             "  <text key=\"PAUSED\">متوقف مؤقتًا</text>\n"
             "  <text key=\"Level 12\">المستوى 12</text>\n"
             "</Language>\n");
    }
    void TearDown() override {
        engine::setDevelopmentBuild(wasDevelopment_);
        LocalizationTest::TearDown();
    }

    static std::string fileName(int language) {
        return "test/" + std::to_string(language) + ".xml";
    }
    void file(int language, std::string text) {
        world.system<engine::Resources>().registerText(fileName(language), std::move(text));
    }
    // The position in the list is the language number. Names run from 0 to Highest, but SetUp
    // registers text only for 0, 1, 4 and 5, so the others have no file unless a test adds one.
    static std::vector<std::string> files() {
        std::vector<std::string> names;
        for (int n = 0; n <= LanguageNumber::Highest; ++n)
            names.push_back(fileName(n));
        return names;
    }
    Language_Changer_Manager& manager(engine::World& in) {
        return *in.createObject("LanguageManager")->addComponent<Language_Changer_Manager>(files());
    }
    Language_Changer_Manager& manager() { return manager(world); }

    bool wasDevelopment_ = false;
};

TEST_F(ManagerTest, KeyBoundLabelsShowTheFileOfTheStoredLanguage) {
    const struct {
        int language;
        const char* paused;
    } cases[] = {
        {LanguageNumber::None, "PAUSED (default)"},  // nothing chosen: file 0
        {LanguageNumber::English, "PAUSED"},
        {LanguageNumber::Russian, "ПАУЗА"},
    };
    Language_Changer_Manager& languages = manager();
    engine::Label& paused = label("PAUSED");
    Langauge_Changer_UI_Text& bound = bindKeyText(paused);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        choose(c.language);
        // Storing a number reloads nothing by itself: the manager reads the new file in this call,
        // and the label takes its text when it is next enabled.
        languages.language_has_been_changed();
        EXPECT_EQ(languages.Current_Language_Number, c.language);
        reEnable(paused);
        EXPECT_EQ(paused.text, c.paused);
        // The key stays what the label was made with.
        EXPECT_EQ(bound.temp, "PAUSED");
    }
    EXPECT_EQ(languages.lang_dictionary.at(4), "Russian");
}

TEST_F(ManagerTest, ATextWithoutATranslationShowsItsKeyOrUndefined) {
    // This sits at position 2, Chinese, but declares ID 3, so choosing Chinese meets a file for
    // another language and its X must not be shown.
    file(2, "<Language ID=\"3\" LANG=\"Turkish\"><text key=\"PAUSED\">X</text></Language>");
    choose(LanguageNumber::Russian);
    Language_Changer_Manager& languages = manager();
    const struct {
        const char* what;
        int language;
        // False leaves the Russian texts loaded while the stored number says English; the lookup
        // must not hand them out.
        bool reload;
        std::string key;
    } cases[] = {
        {"a key the file lacks", LanguageNumber::Russian, true, "MORE GAMES"},
        {"keys compare exactly", LanguageNumber::Russian, true, "paused"},
        {"no file for the number", LanguageNumber::Spanish, true, "PAUSED"},
        {"a file of another language", LanguageNumber::Chinese, true, "PAUSED"},
        {"a number past the list", 11, true, "PAUSED"},
        {"a number stored without a reload", LanguageNumber::English, false, "PAUSED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with the Russian file loaded, so a "PAUSED" wrongly kept from it would
        // show as ПАУЗА instead of the key.
        choose(LanguageNumber::Russian);
        languages.language_has_been_changed();
        choose(c.language);
        if (c.reload) languages.language_has_been_changed();
        // The build kind counts at the time of the lookup, so one loaded state gives both answers.
        engine::setDevelopmentBuild(false);
        EXPECT_EQ(languages.GetText(c.key), c.key);
        engine::setDevelopmentBuild(true);
        EXPECT_EQ(languages.GetText(c.key), "Undefined");
    }
    choose(LanguageNumber::Russian);
    languages.language_has_been_changed();
    EXPECT_EQ(languages.GetText("PAUSED"), "ПАУЗА");
}

TEST_F(ManagerTest, ArabicIsShapedAndEnglishComesBackPlain) {
    Language_Changer_Manager& languages = manager();
    engine::Label& paused = label("PAUSED");
    bindKeyText(paused);
    choose(LanguageNumber::Arabic);
    languages.language_has_been_changed();
    reEnable(paused);
    EXPECT_EQ(paused.text, arabicForDisplay("متوقف مؤقتًا"));
    // U+064B is the mark written in the text of file 5; shaping leaves it out.
    EXPECT_EQ(codePoints(paused.text).find(U'\u064B'), std::u32string::npos);
    EXPECT_EQ(languages.GetText("Level 12"), arabicForDisplay("المستوى 12"));
    // The number must still read 1 then 2, although the letters around it are reversed for
    // display.
    EXPECT_NE(codePoints(languages.GetText("Level 12")).find(U"\u0661\u0662"),
              std::u32string::npos);

    choose(LanguageNumber::English);
    languages.language_has_been_changed();
    reEnable(paused);
    EXPECT_EQ(paused.text, "PAUSED");
}

TEST_F(ManagerTest, ALabelBeforeAnyManagerKeepsItsTextAndBindsLater) {
    choose(LanguageNumber::Russian);
    engine::Label& paused = label("PAUSED");
    Langauge_Changer_UI_Text& bound = bindKeyText(paused);
    EXPECT_EQ(paused.text, "PAUSED");
    // With no manager yet, the label is not marked as having saved its word. The later enable
    // finds the manager and uses the untouched text as the key.
    EXPECT_FALSE(bound.save_orignal_word);
    manager();
    reEnable(paused);
    EXPECT_EQ(paused.text, "ПАУЗА");
    EXPECT_EQ(bound.temp, "PAUSED");
}

TEST_F(ManagerTest, AManagerInALaterSceneMakesWayForTheFirst) {
    // This runs on each load of main_menu, so the second load makes another manager and a new
    // title. The manager comes first so that the label finds one when it is bound.
    world.registerScene("main_menu", [this](engine::World& w) {
        manager(w);
        bindKeyText(label("Controls", "Title"));
    });
    world.registerScene("1", [](engine::World& w) { w.createObject("Arena"); });
    choose(LanguageNumber::Russian);
    world.loadScene("main_menu");
    world.runFrames(1);
    Language_Changer_Manager* first = Language_Changer_Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Language_Changer_Manager::objCreated);

    world.loadScene("1");
    world.runFrames(1);
    EXPECT_EQ(Language_Changer_Manager::Instance(), first);
    world.loadScene("main_menu");
    world.runFrames(2);
    EXPECT_EQ(Language_Changer_Manager::Instance(), first);
    // Only one manager is left after the second load, and the new title below still gets its text
    // from the first.
    EXPECT_EQ(world.findObjectsOfType<Language_Changer_Manager>(true).size(), 1u);
    EXPECT_EQ(first->GetText("Controls"), "Управление");
    engine::SceneObject* title = world.find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getComponent<engine::Label>()->text, "Управление");
}

TEST_F(ManagerTest, AMalformedLanguageFileIsRefusedAndTextsFallBack) {
    const struct {
        const char* fault;
        std::string text;
        // A part of the expected log line. The broken XML case stops before the column number and
        // so leaves it open; text[1] counts from zero and means the second entry.
        const char* logged;
    } cases[] = {
        {"no ID", "<Language LANG=\"Russian\">\n<text key=\"PAUSED\">ПАУЗА</text>\n</Language>",
         "data/test/4.xml: Language@ID: missing (line 1)"},
        {"an ID that is no number",
         "<Language ID=\"four\" LANG=\"Russian\">\n<text key=\"PAUSED\">ПАУЗА</text>\n</Language>",
         "data/test/4.xml: Language@ID: expected a whole number, got \"four\" (line 1)"},
        {"a key given twice",
         "<Language ID=\"4\" LANG=\"Russian\">\n<text key=\"PAUSED\">ПАУЗА</text>\n"
         "<text key=\"PAUSED\">Пауза</text>\n</Language>",
         "data/test/4.xml: Language/text[1]: the key \"PAUSED\" is already given on line 2 "
         "(line 3)"},
        {"an entry without a key",
         "<Language ID=\"4\" LANG=\"Russian\">\n<text key=\"PAUSED\">ПАУЗА</text>\n"
         "<text>Пауза</text>\n</Language>",
         "data/test/4.xml: Language/text[1]@key: missing (line 3)"},
        {"an entry without a text",
         "<Language ID=\"4\" LANG=\"Russian\">\n<text key=\"PAUSED\"></text>\n</Language>",
         "data/test/4.xml: Language/text[0]: \"PAUSED\" has no text (line 2)"},
        {"broken XML",
         "<Language ID=\"4\" LANG=\"Russian\">\n<text key=\"PAUSED\">ПАУЗА</txt>\n</Language>",
         "data/test/4.xml: line 2, column "},
        {"not a language file", "<Words LANG=\"Russian\"/>",
         "data/test/4.xml: Words: the top element must be <Language>, not <Words> (line 1)"},
    };
    choose(LanguageNumber::Russian);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // A world for each case gives each file a manager of its own. The text and the language
        // number must be in place before the manager is made, because it loads on creation; the
        // fixture's choose does not reach this world.
        engine::World scene;
        scene.system<engine::Resources>().registerText(fileName(4), c.text);
        LanguageNumber::store(scene, LanguageNumber::Russian);
        engine::Log::clear();
        Language_Changer_Manager& languages = manager(scene);
        ASSERT_EQ(Language_Changer_Manager::Instance(), &languages);
        EXPECT_TRUE(engine::Log::containsSubstring(c.logged));
        // A faulty file is refused whole: even where the first entry is sound, as with the
        // repeated key, nothing is kept and the lookup returns the key.
        EXPECT_TRUE(languages.key_text_dictionary.empty());
        EXPECT_EQ(languages.GetText("PAUSED"), "PAUSED");
    }
}

}  // namespace
}  // namespace localization_test
