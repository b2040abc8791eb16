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

TEST(SceneLanguages, EveryLanguageFileHoldsEveryKeyOfTheScenesLabels) {
    engine::Log::setEcho(false);
    const std::set<std::string> keys = trainingKeys();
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

}  // namespace
