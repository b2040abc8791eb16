// The game's language files against the labels its scenes bind to them: every file is
// accepted, is for its own language number, and holds every key a scene's label uses.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/InputState.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/DataError.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/DataRoot.h"
#include "engine/ui/Label.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/StartupScene.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LanguageManagerObject.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/TrainingScene.h"
#include "localization/Langauge_Changer_UI_Text.h"
#include "localization/LanguageFile.h"
#include "localization/LanguageNumber.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The keys of every key-bound label of the training yard and the level scene, the screens
// that are off too.
std::set<std::string> trainingKeys() {
    std::set<std::string> keys;
    for (const char* scene : {kTrainingSceneName, kLevelSceneName}) {
        engine::World world;
        registerGameScenes(world);
        EXPECT_TRUE(world.loadScene(scene));
        world.step(kFrame);
        for (Langauge_Changer_UI_Text* bound :
             world.findObjectsOfType<Langauge_Changer_UI_Text>(true)) {
            EXPECT_TRUE(bound->save_orignal_word || !bound->object().activeInHierarchy())
                << bound->object().name();
            Langauge_Changer_UI_Text* b = bound;
            if (!b->save_orignal_word) {
                if (auto* label = b->object().getComponent<engine::Label>())
                    keys.insert(label->text);
            } else {
                keys.insert(b->temp);
            }
        }
    }
    return keys;
}

// The keys of every key-bound label of the start-up and main menu scenes, every panel's.
std::set<std::string> menuKeys() {
    std::set<std::string> keys;
    for (const char* scene : {kStartupSceneName, kMainMenuSceneName}) {
        engine::World world;
        registerGameScenes(world);
        EXPECT_TRUE(world.loadScene(scene));
        world.step(kFrame);
        // A label of a panel not opened yet still holds its key as its text.
        for (Langauge_Changer_UI_Text* bound :
             world.findObjectsOfType<Langauge_Changer_UI_Text>(true))
            keys.insert(bound->save_orignal_word
                            ? bound->temp
                            : bound->object().getComponent<engine::Label>()->text);
    }
    return keys;
}

TEST(SceneLanguages, EveryLanguageFileHoldsEveryKeyOfTheScenesLabels) {
    engine::Log::setEcho(false);
    std::set<std::string> keys = trainingKeys();
    const std::set<std::string> menus = menuKeys();
    for (const char* key : {"YOUR PRIVACY", "NO, THANKS", "FIGHTERS", "TRAINING", "RANK"})
        EXPECT_TRUE(menus.contains(key)) << key << " is not bound";
    keys.insert(menus.begin(), menus.end());
    for (const char* key : {"PUNCH", "Controls", "Send in sparring partners", "PAUSED",
                            "Enemies (E)", "LEVEL COMPLETE!", "KNOCKED OUT", "RESUME"}) {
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

}  // namespace
