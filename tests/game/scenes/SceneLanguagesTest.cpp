// The game's language files against the labels its scenes bind to them: every file is
// accepted, is for its own language number, and holds every key a scene's label uses.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/InputState.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/DataError.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/DataRoot.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/StartupScene.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LanguageManagerObject.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/TrainingScene.h"
#include "localization/ArabicText.h"
#include "localization/Langauge_Changer_UI_Text.h"
#include "localization/LanguageFile.h"
#include "localization/LanguageNumber.h"
#include "localization/Language_Changer.h"
#include "menus/rate_us_check.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Every scene the game builds, each with its templates spawned once beside it: `visit` sees
// every label, the ones on panels not opened yet too.
void forEachSceneLabel(const std::function<void(const char* scene, engine::Label&)>& visit) {
    for (const char* scene :
         {kStartupSceneName, kMainMenuSceneName, kTrainingSceneName, kLevelSceneName}) {
        engine::World world;
        registerGameScenes(world);
        EXPECT_TRUE(world.loadScene(scene));
        world.step(kFrame);
        auto& resources = world.system<engine::Resources>();
        for (const std::string& name : resources.templateNames())
            resources.spawn(name);
        for (engine::Label* label : world.findObjectsOfType<engine::Label>(true))
            visit(scene, *label);
    }
}

std::string pathOf(const engine::SceneObject& o) {
    std::string path = o.name();
    for (const engine::SceneObject* p = o.parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

// The keys of every key-bound label of every scene.
std::set<std::string> sceneKeys() {
    std::set<std::string> keys;
    forEachSceneLabel([&](const char* scene, engine::Label& label) {
        const auto* bound = label.object().getComponent<Langauge_Changer_UI_Text>();
        if (!bound) return;
        // A label takes its key the first time it is enabled with a manager there.
        EXPECT_TRUE(bound->save_orignal_word || !label.object().activeInHierarchy())
            << scene << ": " << pathOf(label.object());
        keys.insert(bound->save_orignal_word ? bound->temp : label.text);
    });
    return keys;
}

// Whether a text holds a word: two letters in a row, of any script the game shows. Numbers,
// "x3", "0%", a lone "i" and drawn symbols hold none.
bool holdsAWord(std::string_view text) {
    auto isLetter = [](char32_t c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F) ||
               (c >= 0x370 && c <= 0x6FF) || (c >= 0x1E00 && c <= 0x1EFF) ||
               (c >= 0x3040 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
               (c >= 0xFB50 && c <= 0xFEFF);
    };
    int run = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            c = (c << 6) |
                (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(length);
        run = isLetter(c) ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

// Labels whose words are the same in every language, or that their own component translates.
bool readsTheSameEverywhere(const engine::Label& label) {
    const std::string path = pathOf(label.object());
    if (label.text == "KESTRAVA") return true;  // the game's name
    // Each language is listed in its own script.
    if (path.find("LanguagePanel/Card/Language_") != std::string::npos) return true;
    // The fighters' and enemies' names.
    for (const char* name : {"PlayerBar/Name", "EnemyBar/Name"})
        if (path.ends_with(name)) return true;
    if (path.find("FighterSelectionPanel/Fighter") != std::string::npos && path.ends_with("/Name"))
        return true;
    if (path.ends_with("LanguageButton/Icon")) return true;  // "A文", the languages' sign
    // The rate-us button asks the language manager itself each time it is shown.
    if (const auto* check = label.object().getComponentInParent<rate_us_check>())
        return check->label.get() == &label;
    return false;
}

TEST(SceneLanguages, EveryLabelWithWordsIsBoundToTheLanguage) {
    engine::Log::setEcho(false);
    EXPECT_TRUE(holdsAWord("LEVEL 1"));
    EXPECT_TRUE(holdsAWord("中文"));
    EXPECT_FALSE(holdsAWord("x12"));
    EXPECT_FALSE(holdsAWord("0%"));
    forEachSceneLabel([](const char* scene, engine::Label& label) {
        const engine::SceneObject& o = label.object();
        if (o.getComponent<Langauge_Changer_UI_Text>() || o.getComponent<Language_Changer>())
            return;
        EXPECT_TRUE(!holdsAWord(label.text) || readsTheSameEverywhere(label))
            << scene << ": " << pathOf(o) << " shows \"" << label.text
            << "\" in every language; bind it with bindKeyText or bindWord";
    });
    engine::Log::setEcho(true);
}

TEST(SceneLanguages, EveryLanguageFileHoldsEveryKeyOfTheScenesLabels) {
    engine::Log::setEcho(false);
    const std::set<std::string> keys = sceneKeys();
    for (const char* key :
         {"YOUR PRIVACY", "NO, THANKS", "FIGHTERS", "TRAINING", "RANK", "PUNCH", "Controls",
          "Send in sparring partners", "PAUSED", "Enemies (E)", "LEVEL COMPLETE!", "KNOCKED OUT",
          "RESUME", "GAME OVER", "Left thumb: move and run", "<<  GO"}) {
        EXPECT_TRUE(keys.contains(key)) << key << " is not bound";
    }
    const std::vector<std::string>& files = gameLanguageFiles();
    ASSERT_EQ(files.size(), static_cast<std::size_t>(LanguageNumber::Highest + 1));
    for (std::size_t number = 0; number < files.size(); ++number) {
        SCOPED_TRACE(files[number]);
        const std::string display = engine::DataRoot::displayName(files[number]);
        LanguageFile file;
        try {
            file = LanguageFile::parse(
                engine::DataReader::readFile(engine::DataRoot::file(files[number]), display),
                display);
        } catch (const engine::DataError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        EXPECT_EQ(file.id, static_cast<int>(number));
        EXPECT_FALSE(file.lang.empty());
        for (const std::string& key : keys)
            EXPECT_TRUE(file.texts.contains(key)) << "no \"" << key << "\"";
        // The rate-us pop-up asks for these two.
        EXPECT_TRUE(file.texts.contains("RATE US"));
        EXPECT_TRUE(file.texts.contains("MORE GAMES"));
    }
    engine::Log::setEcho(true);
}

TEST(SceneLanguages, TheYardShowsItsLabelsInTheStoredLanguage) {
    engine::Log::setEcho(false);
    engine::Log::clear();
    const struct {
        int language;
        const char* punch;
        const char* title;
    } cases[] = {
        {LanguageNumber::None, "PUNCH", "Controls"},
        {LanguageNumber::Russian, "УДАР", "Управление"},
        {LanguageNumber::Vietnamese, "ĐẤM", "Điều khiển"},
        {LanguageNumber::Japanese, "パンチ", "操作方法"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        engine::World world;
        LanguageNumber::store(world, c.language);
        registerGameScenes(world);
        ASSERT_TRUE(world.loadScene(kTrainingSceneName));
        engine::SceneObject* punch = world.find("PunchButtonLabel");
        ASSERT_NE(punch, nullptr);
        EXPECT_EQ(punch->getComponent<engine::Label>()->text, c.punch);
        engine::SceneObject* title = world.find("ControlsHelp");
        ASSERT_NE(title, nullptr);
        engine::SceneObject* card = title->findChild("Card/Title/Text");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getComponent<engine::Label>()->text, c.title);
    }
    for (const engine::LogLine& l : engine::Log::lines())
        EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
    engine::Log::setEcho(true);
}

TEST(SceneLanguages, TheMenusShowTheirLabelsInTheStoredLanguage) {
    engine::Log::setEcho(false);
    const struct {
        int language;
        const char* consent;   // the start-up's consent title, a key of the language files
        const char* training;  // the menu's training button, a key too
        const char* play;      // the menu's play button, a word of the tables
    } cases[] = {
        {LanguageNumber::None, "YOUR PRIVACY", "TRAINING", "PLAY"},
        {LanguageNumber::Turkish, "GİZLİLİĞİNİZ", "ANTRENMAN", "Oyun"},
        {LanguageNumber::Chinese, "您的隐私", "训练", "玩"},
        {LanguageNumber::Spanish, "TU PRIVACIDAD", "ENTRENAR", "Jugar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        engine::World world;
        LanguageNumber::store(world, c.language);
        registerGameScenes(world);
        ASSERT_TRUE(world.loadScene(kStartupSceneName));
        engine::SceneObject* dialog = world.find("StartupCanvas");
        ASSERT_NE(dialog, nullptr);
        engine::SceneObject* title = dialog->findChild("ConsentDialog/Card/Ribbon/Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getComponent<engine::Label>()->text, c.consent);
        ASSERT_TRUE(world.loadScene(kMainMenuSceneName));
        engine::SceneObject* training = world.find("TrainingButton");
        ASSERT_NE(training, nullptr);
        EXPECT_EQ(training->findChild("Text")->getComponent<engine::Label>()->text, c.training);
        EXPECT_EQ(
            world.find("MenuPlayButton")->findChild("Text")->getComponent<engine::Label>()->text,
            c.play);
    }
    engine::Log::setEcho(true);
}

TEST(SceneLanguages, TheLevelPanelsShowTheStoredLanguage) {
    engine::Log::setEcho(false);
    const struct {
        int language;
        std::string level;  // "LEVEL 1": the table's word and the level's number
        const char* goal;   // a key of the language files
        const char* tap;    // a word of the tables
    } cases[] = {
        {LanguageNumber::None, "LEVEL 1", "Knock out every wave to win the fight", "TAP TO START"},
        {LanguageNumber::Russian, "Уровень 1", "Победи все волны, чтобы выиграть бой",
         "Нажмите, чтобы начать"},
        {LanguageNumber::Japanese, "レベル 1", "すべてのウェーブを倒して勝利しよう",
         "タップしてスタート"},
        // Shaped, right to left, the number in Eastern Arabic digits.
        {LanguageNumber::Arabic, arabicForDisplay("المرحلة 1"), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        engine::World world;
        LanguageNumber::store(world, c.language);
        registerGameScenes(world);
        ASSERT_TRUE(world.loadScene(kLevelSceneName));
        world.step(kFrame);
        engine::SceneObject* panels = world.find("LevelPanels");
        ASSERT_NE(panels, nullptr);
        auto textOf = [&](const char* path) {
            engine::SceneObject* o = panels->findChild(path);
            return o ? o->getComponent<engine::Label>()->text : std::string("(none)");
        };
        EXPECT_EQ(textOf("LevelStartPanel/Level"), c.level);
        if (c.language == LanguageNumber::Arabic) EXPECT_NE(c.level.find("١"), std::string::npos);
        if (c.goal) EXPECT_EQ(textOf("LevelStartPanel/Goal"), c.goal);
        if (c.tap) EXPECT_EQ(textOf("LevelStartPanel/PlayButton/Plate/Text"), c.tap);
    }
    engine::Log::setEcho(true);
}

}  // namespace
