// The main menu scene as a player meets it: which panel it opens on, the language choice, the
// way into a level and back, and the exit flow that asks once per visit before it quits.
#include <gtest/gtest.h>

#include <string>

#include "autoplay/InputDriving.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/net/HeadlessLinkOpener.h"
#include "engine/net/Web.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/menus/LinksDataReader.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/MenuPanels.h"
#include "game/menus/ShopPanels.h"
#include "game/scenes/GameScenes.h"
#include "localization/LanguageNumber.h"
#include "menus/main_menu_1.h"
#include "menus/preloadingscene.h"
#include "progression/SceneFlow.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Holds a world with the game's scenes registered but none loaded, which lets a test store
// settings and set the scene flow before open() brings the menu up.
struct Menu {
    Menu() {
        engine::Log::setEcho(false);
        registerGameScenes(world);
    }
    // The flag is static and outlives the world, so it is cleared here; otherwise a case that set
    // it would change the panel the next test opens on.
    ~Menu() {
        SceneFlow::coming_from_inner_scene = false;
        engine::Log::setEcho(true);
    }
    // Can be called again on the same world to play a second visit, with the stored settings kept.
    // A failed load returns from this function only, and the test itself goes on.
    void open() {
        ASSERT_TRUE(world.loadScene(kMainMenuSceneName));
        world.step(kFrame);
    }
    // A missing object counts as not shown, and so does an active one under an inactive parent.
    bool shown(const char* name) const {
        engine::SceneObject* o = world.find(name);
        return o && o->activeInHierarchy();
    }
    // The frame is stepped even when the tap found nothing, so a caller can check the outcome
    // straight after either result.
    bool tap(const std::string& name) {
        const bool tapped = InputDriving::tapButton(world, name);
        world.step(kFrame);
        return tapped;
    }
    // The part before the first slash is looked up in the world and the rest below that object:
    // "A/Text" finds A, then its child Text. Without a slash the whole path is the object's name.
    // The object found must carry a Label.
    std::string text(const std::string& path) const {
        engine::SceneObject* o = world.find(path.substr(0, path.find('/')));
        if (!o) return "<none>";
        if (path.find('/') != std::string::npos) o = o->findChild(path.substr(path.find('/') + 1));
        return o ? o->getComponent<engine::Label>()->text : "<none>";
    }
    engine::SettingsStore& store() { return engine::settings(world); }
    // Valid only after open(), since the controller comes with the scene.
    main_menu_1& menu() { return *world.find(kMenuControllerName)->getComponent<main_menu_1>(); }
    // The cast relies on the test world using the headless opener, which keeps a list of the links
    // it was asked to open.
    const std::vector<std::string>& links() {
        return static_cast<engine::HeadlessLinkOpener&>(world.system<engine::Web>().linkOpener())
            .opened();
    }

    engine::World world;
};

TEST(MainMenu, ItOpensOnThePanelThePlayerNeedsNow) {
    // The fourth case shows that coming from a level outranks the missing language, and the fifth
    // that a stored country can do away with the question.
    const struct {
        const char* what;
        bool languageStored;
        bool fromLevel;
        const char* country;
        const char* panel;
    } cases[] = {
        {"first launch", false, false, "", kLanguagePanelName},
        {"later launch", true, false, "", kMainPanelName},
        {"home or next in a level", true, true, "", kLevelPanelName},
        {"home or next before a language was chosen", false, true, "", kLevelPanelName},
        {"where the language question is skipped", false, false, "Pakistan", kMainPanelName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Menu m;
        // For the other cases the key is left unset, which is what makes them a first launch.
        if (c.languageStored) LanguageNumber::store(m.world, LanguageNumber::Spanish);
        m.store().setString(StoredKeys::which_country, c.country);
        SceneFlow::coming_from_inner_scene = c.fromLevel;
        m.open();
        // All three panels are checked, so a case fails both when the expected one is hidden and
        // when another is open beside it.
        for (const char* panel : {kLanguagePanelName, kMainPanelName, kLevelPanelName})
            EXPECT_EQ(m.shown(panel), std::string(panel) == c.panel) << panel;
    }
}

TEST(MainMenu, TheMenuRunsAtSixtyFramesOnAScreenThatNeverDimsHeldLandscapeLeft) {
    Menu m;
    engine::Application& app = engine::application(m.world);
    // The three values start out different from the expected ones, so the checks pass only if
    // opening the menu changes them.
    app.setTargetFrameRate(30);
    app.setScreenNeverSleeps(false);
    app.setOrientation(engine::ScreenOrientation::Portrait);
    m.open();
    EXPECT_EQ(app.targetFrameRate(), 60);
    EXPECT_TRUE(app.screenNeverSleeps());
    EXPECT_EQ(app.orientation(), engine::ScreenOrientation::LandscapeLeft);
}

TEST(MainMenu, AFirstLaunchStoresEnglishAndTheChosenLanguageTranslatesTheFrontPage) {
    Menu m;
    m.open();
    // English is already stored before any button is pressed, so a player who leaves at this point
    // still has a language.
    EXPECT_EQ(m.store().getInt(StoredKeys::language_selected), LanguageNumber::English);
    m.world.advance(1.0f);  // the buttons come once the card has popped in
    EXPECT_TRUE(m.tap(languageButtonName(LanguageNumber::Russian)));
    EXPECT_EQ(m.store().getInt(StoredKeys::language_selected), LanguageNumber::Russian);
    EXPECT_FALSE(m.shown(kLanguagePanelName));
    EXPECT_TRUE(m.shown(kMainPanelName));
    EXPECT_EQ(m.text(std::string(kMenuPlayButton) + "/Text"), "Играть");
}

TEST(MainMenu, PlayLeadsToTheOpenLevelsAndALevelButtonStartsItsLevel) {
    Menu m;
    LanguageNumber::store(m.world, LanguageNumber::English);
    // With 3 levels unlocked, 3 is the last open level and 4 the first locked one, so both sides
    // of the limit are tested.
    m.store().setInt(StoredKeys::levels_unlocked, 3);
    m.open();
    EXPECT_TRUE(m.tap(kMenuPlayButton));
    ASSERT_TRUE(m.shown(kLevelPanelName));
    // A locked level shows its padlock plate in place of its button.
    EXPECT_EQ(m.world.find(levelButtonName(4)), nullptr);
    EXPECT_NE(m.world.find("Locked4"), nullptr);
    EXPECT_FALSE(m.tap(levelButtonName(4)));
    EXPECT_EQ(m.world.activeScene(), kMainMenuSceneName);

    EXPECT_TRUE(m.tap(levelButtonName(3)));
    EXPECT_EQ(engine::SingleInstance<game_data>::instance(m.world).level_no, 3);
    // The level scene may take some frames to arrive. The limit of 120 frames, two seconds at this
    // step, turns a change that never comes into a failed check below instead of an endless loop.
    for (int i = 0; i < 120 && m.world.activeScene() == kMainMenuSceneName; ++i)
        m.world.step(kFrame);
    EXPECT_EQ(m.world.activeScene(), SceneFlow::kLevelScene);
}

// What the exit button does, press after press, for each stored answer to "do you enjoy it?".
TEST(MainMenu, LevelSelectionsPlayButtonReplaysTheLastChosenLevel) {
    Menu m;
    LanguageNumber::store(m.world, LanguageNumber::English);
    m.store().setInt(StoredKeys::levels_unlocked, 3);
    // Level 2 lies below the highest unlocked level 3, so a button that simply started the newest
    // level would fail the last check.
    engine::SingleInstance<game_data>::instance(m.world).level_no = 2;
    m.open();
    EXPECT_TRUE(m.tap(kMenuPlayButton));
    ASSERT_TRUE(m.shown(kLevelPanelName));
    EXPECT_TRUE(m.tap(kPlayLevelButton));
    for (int i = 0; i < 120 && m.world.activeScene() == kMainMenuSceneName; ++i)
        m.world.step(kFrame);
    EXPECT_EQ(m.world.activeScene(), SceneFlow::kLevelScene);
    EXPECT_EQ(engine::SingleInstance<game_data>::instance(m.world).level_no, 2);
}

TEST(MainMenu, TheExitAsksOncePerVisitAndANoQuitsAtOnce) {
    // With -1 stored the first press asks and the second quits. With 1 the rate panel appears and
    // neither press quits. With 0 the first press quits, and the request still stands after the
    // second.
    const struct {
        int answer;  // "yes_no_rate_us"
        const char* afterFirst;
        bool quitAfterFirst;
        bool quitAfterSecond;
    } cases[] = {
        {-1, kWantToRateName, false, true},
        {1, kRatePanelName, false, false},
        {0, nullptr, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Menu m;
        LanguageNumber::store(m.world, LanguageNumber::English);
        m.store().setInt(StoredKeys::yes_no_rate_us, c.answer);
        m.open();
        m.tap(kExitButton);
        if (c.afterFirst) {
            EXPECT_TRUE(m.shown(c.afterFirst));
        }
        EXPECT_EQ(engine::quitRequested(m.world), c.quitAfterFirst);
        // The second press calls the controller directly, so it does not depend on the exit button
        // being reachable while a panel is open.
        m.menu().exit();
        EXPECT_EQ(engine::quitRequested(m.world), c.quitAfterSecond);
    }
}

TEST(MainMenu, ANoToTheQuestionQuitsAndTurnsRateUsIntoMoreGamesOnTheNextVisit) {
    Menu m;
    LanguageNumber::store(m.world, LanguageNumber::English);
    m.store().setInt(StoredKeys::yes_no_rate_us, -1);
    m.open();
    EXPECT_EQ(m.text(std::string(kRateUsButton) + "/Caption"), "RATE US");
    m.tap(kExitButton);
    ASSERT_TRUE(m.shown(kWantToRateName));
    m.world.advance(1.0f);  // its buttons come once the card has popped in
    EXPECT_TRUE(m.tap(kWantToRateNo));
    EXPECT_TRUE(engine::quitRequested(m.world));
    EXPECT_EQ(m.store().getInt(StoredKeys::yes_no_rate_us), 0);

    // The same world is used again, so the 0 just stored is what the new visit reads.
    m.open();  // the next visit
    EXPECT_EQ(m.text(std::string(kRateUsButton) + "/Caption"), "MORE GAMES");
    EXPECT_TRUE(m.tap(kRateUsButton));
    const MenuLinks links = loadMenuLinks();
    // Must stop the test when no link was opened, because back() on an empty list is undefined.
    ASSERT_FALSE(m.links().empty());
    EXPECT_EQ(m.links().back(), links.more_games);
}

TEST(MainMenu, AYesShowsTheRatePromptWhoseButtonOpensTheRatingPage) {
    Menu m;
    LanguageNumber::store(m.world, LanguageNumber::English);
    m.store().setInt(StoredKeys::yes_no_rate_us, -1);
    m.open();
    m.tap(kExitButton);
    m.world.advance(1.0f);
    EXPECT_TRUE(m.tap(kWantToRateYes));
    // A yes is stored at once, before the rating button is touched; that button has a key of its
    // own, checked further down.
    EXPECT_EQ(m.store().getInt(StoredKeys::yes_no_rate_us), 1);
    ASSERT_TRUE(m.shown(kRatePanelName));
    EXPECT_FALSE(engine::quitRequested(m.world));
    // The rate prompt is a new card and gets its own second before its button is tapped.
    m.world.advance(1.0f);
    EXPECT_TRUE(m.tap(kRateNowButton));
    EXPECT_EQ(m.store().getInt(StoredKeys::rate_us_pressed), 1);
    ASSERT_FALSE(m.links().empty());
    EXPECT_EQ(m.links().back(), loadMenuLinks().rating);
}

}  // namespace
