// The level's screen controller: what a level's end pays and unlocks, the rewards of the
// results screen, the rate prompt, pause and help, the power cool-downs and the consumables.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "arena/DamageObject.h"
#include "arena/IDamagable.h"
#include "arena/LevelMessages.h"
#include "combat/HealthSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SingleInstance.h"
#include "engine/storage/Settings.h"
#include "engine/text/ShownNumbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/CountUpText.h"
#include "level/GameManager.h"
#include "level/IngameGui.h"
#include "level/store_item_controller.h"
#include "progression/StartupDefaults.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"
#include "sound/AudioSwitchNames.h"
#include "tests/level/LevelTestScene.h"

namespace {

// A level HUD built by hand: the screen controller and the level controller share one tagged
// object, and the panels and labels hang below it. The level number is stored before either
// component exists. The screen controller also has a level_no of its own, so a test that changes
// the level after construction has to set both. The world owns the objects; gui is a plain
// pointer, good for as long as the scene lives.
struct HudScene : LevelTestScene {
    explicit HudScene(int level = 1) {
        engine::SingleInstance<game_data>::instance(world).level_no = level;
        engine::SceneObject* holder = world.createObject("InGameGui");
        holder->setTag(IngameGui::kTag);
        // Switched off while the fields below are filled, so that the components come to life at
        // the end of the constructor with their panels and labels already in place.
        holder->setActive(false);
        gui = holder->addComponent<IngameGui>();
        holder->addComponent<GameManager>();
        for (engine::ObjectRef* panel :
             {&gui->ingame_panel, &gui->pause_panel, &gui->help_panel, &gui->level_fail_panel,
              &gui->level_success_panel, &gui->rate_us_check_panel, &gui->rate_us_panel,
              &gui->share_us_panel, &gui->share_added_coins, &gui->doubled_panel,
              &gui->rank_reward_show_panel}) {
            engine::SceneObject* o = world.createObject("Panel", holder);
            // The fight panel alone starts open, as during play, so a results, pause or help panel
            // found open later was opened by the code under test.
            o->setActive(panel == &gui->ingame_panel);
            *panel = o;
        }
        gui->game_end_total_coins = label("Coins");
        // The count-up shares the object of the total's label and drives its text, which is why
        // tests let frames pass before they read the figure.
        gui->game_end_total_coins->object().addComponent<CountUpText>();
        gui->double_coins_text = label("Doubled");
        gui->game_end_enemies_killed = label("Killed");
        gui->game_end_total_time = label("Time");
        gui->medi_kit_count = label("Medic");
        gui->Butt_Kick_Text = label("ButtKicks");
        gui->power_count = label("Power");
        engine::SceneObject* overlay = world.createObject("HurricaneOverlay", holder);
        gui->Hurricane_Refresh_Content = overlay->addComponent<engine::Image>();
        // The overlay begins as it looks for a power that is ready: empty and letting touches
        // through. The cool-down test can then see both change.
        gui->Hurricane_Refresh_Content->raycastTarget = false;
        gui->Hurricane_Refresh_Content->fillAmount = 0.0f;
        holder->setActive(true);
    }

    // Needs gui to be set, because the new object is hung under the HUD; the constructor therefore
    // makes its labels after adding the component.
    engine::Ref<engine::Label> label(const char* name) {
        return engine::Ref<engine::Label>(
            world.createObject(name, &gui->object())->addComponent<engine::Label>());
    }
    engine::SettingsStore& store() { return engine::settings(world); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step(kFrame);
    }
    // The level ends as the level controller ends it, then the coins have counted up.
    void end(bool won, int kills = 3) {
        // This frame has to come before the kill count is set: the level controller clears its
        // static counters when it starts, and a count written earlier would be lost. The 120
        // frames afterwards are two seconds, enough for the coins to finish counting.
        frames(1);
        GameManager::total_enemies_killed = kills;
        gui->object().sendMessage(GameManager::kGameEnded, won);
        frames(120);
    }
    static bool on(const engine::ObjectRef& panel) { return panel && panel->activeSelf(); }
    // Reads Western digits only: std::stoi throws on a text that starts with any other character,
    // so the test with Arabic digits compares the label's text instead.
    int coinsShown() const { return std::stoi(gui->game_end_total_coins->text); }

    IngameGui* gui;
};

// One win and the state around it. Equal coin bounds mean a fixed payment, which is what a first
// win gets; 11 to 15 is the range for a level won before. The fixed payments in the table fit 15
// plus 5 per level: 20 for level 1, 60 for level 9, 65 for level 10.
struct WinCase {
    const char* name;
    int level;
    std::optional<int> unlocked;  // none: never written, a fresh install
    int rankBefore;
    int powerKillsBefore;
    int coinsLow, coinsHigh;
    int unlockedAfter;
    int rankAfter;
    int powerKillsAfter;
};

TEST(IngameGui, AWinPaysCoinsAndRankAndUnlocksOnlyFromTheHighestLevel) {
    // Level 9 won with 9 unlocked moves the unlock to 10, adds 20 rank points (50 to 70) and 3
    // power kills (1 to 4). In the last row level 10 is won with 9 unlocked: the stored number
    // goes up by one to 10, not to 11, and the same 3 power kills come with that step. A replay
    // still earns rank points but leaves the unlock and the power kills as they were.
    const WinCase cases[] = {
        {"first win of level 1", 1, std::nullopt, 0, 0, 20, 20, 2, 4, 0},
        {"level 3 again with 7 unlocked", 3, 7, 10, 0, 11, 15, 7, 26, 0},
        {"first win of level 9", 9, 9, 50, 1, 60, 60, 10, 70, 4},
        {"level 8 again with 9 unlocked: no power bonus", 8, 9, 0, 1, 11, 15, 9, 20, 1},
        {"level 10 opened with 9 unlocked: the bonus goes with unlocking 10", 10, 9, 0, 0, 65, 65,
         10, 20, 3},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A replay pays a random amount, so every row runs under six fixed seeds. Seeding before
        // the scene is built makes a failing run repeatable.
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            engine::Random::seed(seed);
            HudScene s(c.level);
            // With no value given the key stays absent instead of being written as 0 or 1, because
            // a win must count as a first one, and unlock level 2, even when nothing was ever
            // stored.
            if (c.unlocked) s.store().setInt(StoredKeys::levels_unlocked, *c.unlocked);
            s.store().setInt(StoredKeys::rank_value, c.rankBefore);
            s.store().setInt(StoredKeys::Intant_Power_Kill, c.powerKillsBefore);
            s.store().setInt(StoredKeys::total_coins, 5);
            s.end(true);
            EXPECT_GE(s.gui->level_coins, c.coinsLow);
            EXPECT_LE(s.gui->level_coins, c.coinsHigh);
            EXPECT_EQ(s.coinsShown(), s.gui->level_coins);
            // The 5 coins from before the win must still be there: a payment that replaced the
            // balance instead of adding to it would fail here.
            EXPECT_EQ(s.store().getInt(StoredKeys::total_coins), 5 + s.gui->level_coins);
            EXPECT_EQ(s.store().getInt(StoredKeys::levels_unlocked), c.unlockedAfter);
            EXPECT_EQ(s.store().getInt(StoredKeys::rank_value), c.rankAfter);
            EXPECT_EQ(s.store().getInt(StoredKeys::Intant_Power_Kill), c.powerKillsAfter);
            EXPECT_EQ(s.store().getInt(StoredKeys::first_time), 1);
            EXPECT_TRUE(HudScene::on(s.gui->level_success_panel));
            EXPECT_FALSE(HudScene::on(s.gui->ingame_panel));
            EXPECT_FALSE(HudScene::on(s.gui->level_fail_panel));
            EXPECT_EQ(s.gui->game_end_enemies_killed->text, "3");
            EXPECT_EQ(s.world.time().timeScale, 1.0f);
        }
    }
}

// The hook names the character for zero and the other digits follow from it, so with U+0660 a 20
// is shown as ٢٠. The change must stop at the labels: the balance, 5 + 20 = 25, is read back with
// getInt and would be spoiled if shown digits were stored.
TEST(IngameGui, WithArabicDigitsTheResultsShowThemAndTheStoreKeepsWesternNumbers) {
    HudScene s(1);
    s.world.system<engine::ShownDigits>().zero = [] { return U'\u0660'; };
    s.store().setInt(StoredKeys::total_coins, 5);
    s.end(true, 12);
    ASSERT_EQ(s.gui->level_coins, 20);
    EXPECT_EQ(s.gui->game_end_total_coins->text, "٢٠");
    EXPECT_EQ(s.gui->game_end_enemies_killed->text, "١٢");
    EXPECT_EQ(s.store().getInt(StoredKeys::total_coins), 25);
    const std::string& time = s.gui->game_end_total_time->text;
    // The exact time is of no interest here, so the test asks for its form: a colon is present and
    // no Western digit is left over.
    EXPECT_NE(time.find(':'), std::string::npos) << time;
    EXPECT_EQ(time.find_first_of("0123456789"), std::string::npos) << time;
}

// A stored answer of -1 would open the rate question after a win, so its closed panel shows that
// the prompt belongs to won levels. The odd time scale of 0.3 is there so that any reset to 1
// would be noticed. The rank key must not even be created.
TEST(IngameGui, ALostLevelPaysNothingAndShowsOnlyTheFailPanel) {
    HudScene s(2);
    s.store().setInt(StoredKeys::total_coins, 30);
    s.store().setInt(StoredKeys::levels_unlocked, 2);
    s.store().setInt(StoredKeys::yes_no_rate_us, -1);
    s.world.time().timeScale = 0.3f;
    s.end(false);
    EXPECT_EQ(s.gui->level_coins, 0);
    EXPECT_EQ(s.store().getInt(StoredKeys::total_coins), 30);
    EXPECT_EQ(s.store().getInt(StoredKeys::levels_unlocked), 2);
    EXPECT_FALSE(s.store().hasKey(StoredKeys::rank_value));
    EXPECT_TRUE(HudScene::on(s.gui->level_fail_panel));
    for (const engine::ObjectRef* other :
         {&s.gui->level_success_panel, &s.gui->rate_us_check_panel, &s.gui->rate_us_panel,
          &s.gui->pause_panel, &s.gui->rank_reward_show_panel})
        EXPECT_FALSE(HudScene::on(*other));
    EXPECT_EQ(s.world.time().timeScale, 0.3f);
}

// The steps build on each other: 20 is doubled to 40, then sharing adds 100 to make 140. Both the
// label and the stored balance have to follow each step, since the balance started at 0.
TEST(IngameGui, TheRewardVideoDoublesAndSharingAddsAHundredOnTop) {
    HudScene s(1);
    s.store().setInt(StoredKeys::total_coins, 0);
    s.end(true);
    ASSERT_EQ(s.coinsShown(), 20);

    s.gui->object().sendMessage(IngameGui::Op::reward_video_add_coins);
    s.frames(120);
    EXPECT_EQ(s.coinsShown(), 40);
    EXPECT_EQ(s.gui->double_coins_text->text, "40");
    EXPECT_TRUE(HudScene::on(s.gui->doubled_panel));
    EXPECT_EQ(s.store().getInt(StoredKeys::total_coins), 40);

    // Opened by hand, so that its being closed after sharing is the work of the share handler.
    s.gui->share_us_panel->setActive(true);
    s.gui->object().sendMessage(IngameGui::Op::share_game);
    s.frames(120);
    EXPECT_EQ(s.coinsShown(), 140);
    EXPECT_EQ(s.store().getInt(StoredKeys::total_coins), 140);
    EXPECT_EQ(s.store().getInt(StoredKeys::share_us_propmt), 1);
    EXPECT_FALSE(HudScene::on(s.gui->share_us_panel));
    EXPECT_TRUE(HudScene::on(s.gui->share_added_coins));
}

// Ten frames are a sixth of a second, when the figure must lie strictly between 0 and 35. That
// fails both for a label that jumps to the total and for one that has not started to count.
TEST(IngameGui, TheResultsScreenCountsItsCoinsUp) {
    HudScene s(4);
    s.store().setInt(StoredKeys::levels_unlocked, 4);
    s.frames(1);
    s.gui->game_ended(true);  // 35 coins
    s.frames(10);
    const int early = s.coinsShown();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 35);
    s.frames(120);
    EXPECT_EQ(s.coinsShown(), 35);
}

struct RateCase {
    const char* name;
    // -1 stands for not asked yet, 0 for no and 1 for yes.
    int answer;       // "yes_no_rate_us" before the win
    int ratedBefore;  // "rate_us_pressed"
    int level;
    bool question;   // the question panel opens
    bool ratePanel;  // the rate panel opens
};

TEST(IngameGui, TheRatePromptFollowsTheStoredAnswer) {
    // The yes rows differ in one thing at a time: level 2 opens the rate panel and level 3 does
    // not, because it is odd. The last row takes the even level 4, so that its closed panel can
    // only be due to the rating already given.
    const RateCase cases[] = {
        {"not asked yet: the question first", -1, 0, 2, true, false},
        {"said no: nothing", 0, 0, 2, false, false},
        {"said yes, even level: the rate panel", 1, 0, 2, false, true},
        {"said yes, odd level: nothing", 1, 0, 3, false, false},
        {"said yes, rated already: never again", 1, 1, 4, false, false},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        HudScene s(c.level);
        // With 9 unlocked each of these wins is a replay, so no row mixes the unlocking of a level
        // with the prompt.
        s.store().setInt(StoredKeys::levels_unlocked, 9);
        s.store().setInt(StoredKeys::yes_no_rate_us, c.answer);
        s.store().setInt(StoredKeys::rate_us_pressed, c.ratedBefore);
        s.end(true);
        EXPECT_EQ(HudScene::on(s.gui->rate_us_check_panel), c.question);
        EXPECT_EQ(HudScene::on(s.gui->rate_us_panel), c.ratePanel);
    }
}

TEST(IngameGui, AnsweringTheQuestionStoresItAndYesGoesOnToTheRatePanel) {
    // An answer that is neither 0 nor 1 is ignored: after a 7 the stored -1 stays and the question
    // remains open, so the player can still answer it.
    const struct {
        int answer;
        int stored;
        bool ratePanel;
    } cases[] = {{1, 1, true}, {0, 0, false}, {7, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        HudScene s(2);
        s.store().setInt(StoredKeys::yes_no_rate_us, -1);
        s.end(true);
        ASSERT_TRUE(HudScene::on(s.gui->rate_us_check_panel));
        s.gui->object().sendMessage(IngameGui::Op::yes_or_no, c.answer);
        EXPECT_EQ(s.store().getInt(StoredKeys::yes_no_rate_us), c.stored);
        EXPECT_EQ(HudScene::on(s.gui->rate_us_check_panel), c.answer != 0 && c.answer != 1);
        EXPECT_EQ(HudScene::on(s.gui->rate_us_panel), c.ratePanel);
    }
}

// The pace of 0.5 checks that resuming restores the scale found at the pause and does not simply
// set 1. The second press guards the saved value: the scale is 0 by then, and saving it again
// would leave the game frozen after resuming.
TEST(IngameGui, PauseAndResumeGiveTheTimeScaleBack) {
    for (float pace : {1.0f, 0.5f}) {
        SCOPED_TRACE(pace);
        HudScene s;
        s.frames(1);
        s.world.time().timeScale = pace;
        s.gui->object().sendMessage(IngameGui::Op::game_pause);
        s.gui->object().sendMessage(IngameGui::Op::game_pause);  // a second press changes nothing
        EXPECT_EQ(s.world.time().timeScale, 0.0f);
        EXPECT_TRUE(HudScene::on(s.gui->pause_panel));

        // Help from the pause panel: the game stays paused behind both.
        s.gui->object().sendMessage(IngameGui::Op::open_help_panel);
        EXPECT_TRUE(HudScene::on(s.gui->help_panel));
        // Closing help must not start the clock while the pause panel is still open underneath;
        // that is left to the resume button.
        s.gui->object().sendMessage(IngameGui::Op::resume_help);
        EXPECT_FALSE(HudScene::on(s.gui->help_panel));
        EXPECT_EQ(s.world.time().timeScale, 0.0f);

        s.gui->object().sendMessage(IngameGui::Op::resume_pressed);
        EXPECT_EQ(s.world.time().timeScale, pace);
        EXPECT_FALSE(HudScene::on(s.gui->pause_panel));
        EXPECT_FALSE(s.gui->isPaused());
    }
}

// Here no pause lies underneath, so help has to stop the clock itself and closing it has to start
// it again.
TEST(IngameGui, HelpDuringTheFightStopsTimeUntilItCloses) {
    HudScene s;
    s.frames(1);
    s.gui->open_help_panel();
    EXPECT_EQ(s.world.time().timeScale, 0.0f);
    s.gui->resume_help();
    EXPECT_EQ(s.world.time().timeScale, 1.0f);
}

// The cool-down lasts 7 seconds at 60 frames a second. After 3 seconds the fill is 1 - 3/7, about
// 0.57. While it runs the overlay is half opaque and catches touches; when it ends the overlay
// turns clear and lets them through again.
TEST(IngameGui, ACoolDownOverlayRunsOutAndRestartsWhenRefreshed) {
    HudScene s;
    s.frames(1);
    engine::Image* overlay = s.gui->Hurricane_Refresh_Content.get();
    s.gui->object().sendMessage(IngameGui::Op::Refresh_Hurricane);
    EXPECT_TRUE(overlay->raycastTarget);
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.5f);
    s.frames(3 * 60);
    EXPECT_NEAR(overlay->fillAmount, 1.0f - 3.0f / 7.0f, 0.02f);
    EXPECT_TRUE(s.gui->is_Waiting_For_Hurricane);

    s.gui->object().sendMessage(IngameGui::Op::Refresh_Hurricane);
    EXPECT_FLOAT_EQ(overlay->fillAmount, 1.0f);
    // Nine seconds have now passed since the first press but six since the second. Still waiting
    // shows that the first run was replaced and cannot end the new one early; 70 more frames reach
    // about 7.2 seconds.
    s.frames(6 * 60);
    EXPECT_TRUE(s.gui->is_Waiting_For_Hurricane) << "restarted: 7 s from the second press";
    s.frames(70);
    EXPECT_FALSE(s.gui->is_Waiting_For_Hurricane);
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.0f);
    EXPECT_FALSE(overlay->raycastTarget);
}

TEST(IngameGui, TheRankStepPromotesOnceThePointsReachTheThreshold) {
    // A win on level 1 is worth 4 rank points. From 0 that makes 4, a stored share of 0.5 and no
    // promotion; from 6 it makes 10, which is enough for rank 2. The reward panel must open with a
    // promotion and stay shut without one.
    const struct {
        const char* name;
        int rankPointsBefore;
        int rankAfter;
        float percentage;
    } cases[] = {
        {"first win of level 1: halfway to rank 2", 0, 1, 0.5f},
        {"ten points reach rank 2", 6, 2, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HudScene s(1);
        s.store().setInt(StoredKeys::rank_value, c.rankPointsBefore);
        s.end(true);
        // The default of 1 lets a rank that was not written count as the first rank.
        EXPECT_EQ(s.store().getInt(StoredKeys::current_rank, 1), c.rankAfter);
        EXPECT_FLOAT_EQ(s.store().getFloat(StoredKeys::percentage), c.percentage);
        EXPECT_EQ(HudScene::on(s.gui->rank_reward_show_panel), c.rankAfter > 1);
    }
}

// The two buttons stand outside the HUD's object tree and are listed after the controller woke.
// Hiding them therefore has to go through the list as it is when the message arrives, not through
// a parent.
TEST(IngameGui, TheFightButtonsHideAndComeBackForScriptedMoves) {
    HudScene s;
    engine::SceneObject* punch = s.world.createObject("Punch");
    engine::SceneObject* kick = s.world.createObject("Kick");
    s.gui->UI_Buttons_Game = {engine::ObjectRef(punch), engine::ObjectRef(kick)};
    s.gui->object().sendMessage(LevelMessages::Remove_Ui_Buttons);
    EXPECT_FALSE(punch->activeSelf());
    EXPECT_FALSE(kick->activeSelf());
    s.gui->object().sendMessage(LevelMessages::Make_Ui_Buttons_True);
    EXPECT_TRUE(punch->activeSelf());
    EXPECT_TRUE(kick->activeSelf());
}

// A stored "yes" means silenced. Music starts at "yes", so one click gives "no"; the sound switch
// is at "no" after two clicks and at "yes" after the third. Every click also messages the button
// that was passed in, once.
TEST(IngameGui, TheAudioSwitchesFlipTheStoredSwitchesAndTellTheirButton) {
    HudScene s;
    s.store().setString(StoredKeys::Music, "yes");
    s.frames(1);
    engine::SceneObject* button = s.world.createObject("MusicSwitch");
    // Plays the switch button and counts the two messages separately, so a sound click reported as
    // a music swap would be caught.
    struct Swaps : engine::Component {
        KE_COMPONENT(Swaps, engine::Component)
      public:
        static void bindOperations(engine::Operations<Swaps>& ops) {
            ops.bind<&Swaps::music>(AudioSwitch::Op::sprite_swap);
            ops.bind<&Swaps::sound>(AudioSwitch::Op::sprite_swap2);
        }
        void music() { ++musicSwaps; }
        void sound() { ++soundSwaps; }
        int musicSwaps = 0, soundSwaps = 0;
    };
    auto* swaps = button->addComponent<Swaps>();
    s.gui->music_clicked(button->shared_from_this());
    EXPECT_EQ(s.store().getString(StoredKeys::Music), "no") << "muted at the start, now on";
    s.gui->sound_clicked(button->shared_from_this());
    s.gui->sound_clicked(button->shared_from_this());
    EXPECT_EQ(s.store().getString(StoredKeys::Sound), "no");
    s.gui->sound_clicked(button->shared_from_this());
    EXPECT_EQ(s.store().getString(StoredKeys::Sound), "yes");
    EXPECT_EQ(swaps->musicSwaps, 1);
    EXPECT_EQ(swaps->soundSwaps, 3);
}

TEST(IngameGui, TheBossBarFollowsTheBossAndGoesTwoSecondsAfterItIsEmpty) {
    HudScene s;
    engine::SceneObject* bar = s.world.createObject("Boss", &s.gui->object());
    bar->setActive(false);
    s.gui->BossHealthBar = bar;
    s.gui->boss_image_bar_to_fill = bar->addComponent<engine::Image>();
    s.frames(1);
    s.gui->object().sendMessage(IngameGui::Op::ShowBossHealthBar);
    s.gui->object().sendMessage(IngameGui::Op::UpdateBossHealthBar, 0.25f);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FLOAT_EQ(s.gui->boss_image_bar_to_fill->fillAmount, 0.25f);
    // An empty bar starts a wait instead of vanishing at once. After 110 frames, 1.83 seconds, it
    // is still up; after 125, 2.08 seconds, it is gone.
    s.gui->UpdateBossHealthBar(0.0f);
    s.frames(110);
    EXPECT_TRUE(bar->activeSelf());
    s.frames(15);
    EXPECT_FALSE(bar->activeSelf());
}

// --- Consumables ---------------------------------------------------------------------------

struct StockScene : HudScene {
    // The fighter begins at 5 of 20 health, low enough that a medic kit's gain is not cut off at
    // the maximum.
    StockScene() {
        fighter = addPlayer({0.0f, 0.0f, 0.0f});
        health = fighter->addComponent<HealthSystem>();
        health->MaxHp = 20;
        health->CurrentHp = 5;
    }
    // Kept out of the constructor so that a test can write the store first: the controller takes
    // its counts from the store as it starts, and the one frame here lets that happen and the
    // labels fill.
    store_item_controller* addStock() {
        engine::SceneObject* o = world.createObject("Stock");
        o->setTag(store_item_controller::kTag);
        stock = o->addComponent<store_item_controller>();
        frames(1);
        return stock;
    }
    engine::SceneObject* fighter;
    HealthSystem* health;
    store_item_controller* stock = nullptr;
};

// The startup defaults have to be written before the stock controller starts, or its counters
// would show an empty store.
TEST(StoreItemController, AFreshInstallReachesItsFirstLevelWithTwoButtKicks) {
    StockScene s;
    writeStartupDefaults(s.store(), StartupFlags{});
    s.addStock();
    EXPECT_EQ(s.store().getInt(StoredKeys::Butt_Kicks), 2);
    EXPECT_EQ(s.store().getInt(StoredKeys::Player_Medic), 0);
    EXPECT_EQ(s.store().getInt(StoredKeys::Intant_Power_Kill), 0);
    EXPECT_EQ(s.gui->Butt_Kick_Text->text, "2");
    EXPECT_EQ(s.gui->medi_kit_count->text, "0");
    EXPECT_EQ(s.gui->power_count->text, "0");
}

TEST(StoreItemController, WithArabicDigitsTheItemCountersShowThem) {
    StockScene s;
    s.world.system<engine::ShownDigits>().zero = [] { return U'\u0660'; };
    writeStartupDefaults(s.store(), StartupFlags{});
    s.addStock();
    EXPECT_EQ(s.gui->Butt_Kick_Text->text, "٢");
    EXPECT_EQ(s.gui->medi_kit_count->text, "٠");
    EXPECT_EQ(s.gui->power_count->text, "٠");
}

TEST(StoreItemController, AMedicKitHealsAShareAndAPressWithNoneWritesNothing) {
    StockScene s;
    s.store().setInt(StoredKeys::Player_Medic, 1);
    s.addStock();
    s.stock->object().sendMessage(store_item_controller::Op::use_medic_kit);
    EXPECT_EQ(s.health->CurrentHp, 13);  // 5 + 40 % of 20
    EXPECT_EQ(s.store().getInt(StoredKeys::Player_Medic), 0);
    EXPECT_EQ(s.gui->medi_kit_count->text, "0");

    // The text in place of a number is a marker: a press that wrote anything, even another 0,
    // would replace it. The press is refused on the count the controller holds in memory, which is
    // already 0.
    s.store().setString(StoredKeys::Player_Medic, "untouched");
    s.stock->object().sendMessage(store_item_controller::Op::use_medic_kit);
    EXPECT_EQ(s.stock->medic_pack_count, 0);
    EXPECT_EQ(s.health->CurrentHp, 13);
    EXPECT_EQ(s.store().getString(StoredKeys::Player_Medic), "untouched");
}

// An enemy that records the blows it takes.
class Target : public engine::Component, public IDamagable {
    KE_COMPONENT(Target, engine::Component)
  public:
    // The damage object arrives by reference, so the two flags are copied out during the call and
    // nothing is kept of the object itself.
    void Hit(DamageObject& d) override {
        ++blows;
        knockedDown = d.knockDown;
        unblockable = d.DefenceOverride;
    }
    int blows = 0;
    bool knockedDown = false;
    bool unblockable = false;
};

// One kick reaches both sides of the fighter at the origin: enemies 1.5 behind and 2.5 ahead are
// struck, the one 6 away is not. The blow must knock down and override defence. Two presses on a
// stock of one show that an empty stock strikes nobody and does not go below 0.
TEST(StoreItemController, AButtKickFloorsTheEnemiesCloseAroundTheFighter) {
    StockScene s;
    s.store().setInt(StoredKeys::Butt_Kicks, 1);
    auto enemyAt = [&](float x) {
        engine::SceneObject* e = s.world.createObject("Enemy");
        e->setTag("Enemy");
        e->transform().setPosition({x, 0.0f, 0.0f});
        return e->addComponent<Target>();
    };
    Target* behind = enemyAt(-1.5f);
    Target* ahead = enemyAt(2.5f);
    Target* far = enemyAt(6.0f);
    s.addStock();
    for (int press = 0; press < 2; ++press)
        s.stock->object().sendMessage(store_item_controller::Op::use_Butt_Kick);
    EXPECT_EQ(s.store().getInt(StoredKeys::Butt_Kicks), 0);
    EXPECT_EQ(s.gui->Butt_Kick_Text->text, "0");
    for (Target* near : {behind, ahead}) {
        EXPECT_EQ(near->blows, 1) << "the second press had no kick left";
        EXPECT_TRUE(near->knockedDown);
        EXPECT_TRUE(near->unblockable);
    }
    EXPECT_EQ(far->blows, 0);
}

// Calls the method directly, twice on a stock of one: the second call must leave the count at 0
// instead of taking it to -1.
TEST(StoreItemController, APowerKillIsSpentOnlyWhileThereIsOne) {
    StockScene s;
    s.store().setInt(StoredKeys::Intant_Power_Kill, 1);
    s.addStock();
    for (int press = 0; press < 2; ++press)
        s.stock->consume_power_strike();
    EXPECT_EQ(s.store().getInt(StoredKeys::Intant_Power_Kill), 0);
    EXPECT_EQ(s.gui->power_count->text, "0");
}

TEST(StoreItemController, ThePowerBonusOfLevelNineReachesTheCounter) {
    StockScene s;
    engine::SingleInstance<game_data>::instance(s.world).level_no = 9;
    // The scene was built for level 1 and the screen controller is already awake, so its own level
    // number has to be changed along with the shared one.
    s.gui->level_no = 9;
    s.store().setInt(StoredKeys::levels_unlocked, 9);
    s.store().setInt(StoredKeys::Intant_Power_Kill, 1);
    s.addStock();
    s.end(true);
    // The stock controller had read 1 power kill when it started. The win adds 3 in the screen
    // controller, and the label must show the sum without the scene being loaded again.
    EXPECT_EQ(s.gui->power_count->text, "4");
}

}  // namespace
