// A first launch where the player picks a language on the main menu's language panel: from
// then on the menu, the level's HUD and the result screen speak it.
#include <gtest/gtest.h>

#include <string>

#include "autoplay/GameAutoplay.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Label.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/StartupScene.h"
#include "game/scenes/GameScenes.h"
#include "game/sounds/SoundCatalogue.h"
#include "localization/ArabicText.h"
#include "localization/LanguageNumber.h"
#include "progression/SceneFlow.h"
#include "progression/StoredKeys.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The text of the label at `path` under the active object `root`, "" when it is not shown.
std::string shownText(engine::World& world, const char* root, const char* path) {
    engine::SceneObject* r = world.find(root);
    engine::SceneObject* o = r ? r->findChild(path) : nullptr;
    if (!o || !o->activeInHierarchy()) return "";
    auto* label = o->getComponent<engine::Label>();
    return label ? label->text : "";
}

TEST(FirstLaunchLanguage, TheChosenLanguageReachesTheMenuTheHudAndTheResult) {
    engine::Log::setEcho(false);
    const struct {
        int language;
        std::string play;       // the menu's PLAY
        std::string punch;      // the fight controls' PUNCH
        std::string level;      // the HUD strip's "LEVEL 1"
        std::string won, lost;  // the result card's title
    } cases[] = {
        {LanguageNumber::Russian, "Играть", "УДАР", "Уровень 1", "УРОВЕНЬ ПРОЙДЕН!", "НОКАУТ"},
        {LanguageNumber::Chinese, "玩", "出拳", "关卡 1", "关卡完成！", "被击倒了"},
        // Joined and in display order.
        {LanguageNumber::Arabic, arabicForDisplay("لعب"), arabicForDisplay("لكمة"),
         arabicForDisplay("المرحلة 1"), arabicForDisplay("اكتملت المرحلة!"),
         arabicForDisplay("بالضربة القاضية")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        engine::World world;
        installGameSounds(world);
        registerGameScenes(world);
        ASSERT_TRUE(world.loadScene(kStartupSceneName));
        GameAutoplay& player = GameAutoplay::startIn(world);
        player.firstLanguage = c.language;
        bool ended = false;
        player.report = [&](const std::string&) { ended = true; };

        std::string play, punch, level, result;
        for (int i = 0; i < 60 * 300 && result.empty(); ++i) {
            world.step(kFrame);
            // The menu as it is left for the level, after the language panel closed.
            if (world.activeScene() == kMainMenuSceneName) {
                engine::SceneObject* panel = world.find(kLanguagePanelName);
                const std::string shown = shownText(world, "MenuPlayButton", "Text");
                if ((!panel || !panel->activeInHierarchy()) && !shown.empty()) play = shown;
            }
            if (world.activeScene() == SceneFlow::kLevelScene) {
                if (punch.empty())
                    punch = shownText(world, "FightControls", "PunchButton/PunchButtonLabel");
                if (level.empty())
                    level = shownText(world, "InGameGui", "IngamePanel/LevelStrip/Level");
                if (ended) {
                    result = shownText(world, "InGameGui", "LevelSuccessPanel/Card/Title");
                    if (result.empty())
                        result = shownText(world, "InGameGui", "LevelFailPanel/Card/Title");
                }
            }
        }
        EXPECT_EQ(engine::settings(world).getInt(StoredKeys::language_selected), c.language);
        EXPECT_EQ(play, c.play);
        EXPECT_EQ(punch, c.punch);
        EXPECT_EQ(level, c.level);
        ASSERT_TRUE(ended) << "the level never ended";
        ASSERT_FALSE(result.empty()) << "no result card came up";
        EXPECT_TRUE(result == c.won || result == c.lost) << result;
        SceneFlow::coming_from_inner_scene = false;
    }
    engine::Log::setEcho(true);
}

}  // namespace
