// The start-up scene's controller and its timed bar: when the consent question comes up,
// what the answer stores, when the menu scene (loading behind) opens, and the testers' build.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ads/AdLayer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "menus/fake_loading.h"
#include "menus/preloadingscene.h"
#include "progression/StoredKeys.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An ad layer that only counts its starts.
class CountingAdLayer : public AdLayer {
  public:
    void initialise() override { ++starts; }
    void showBanner(BannerPosition, BannerType) override {}
    void hideBanner() override {}
    void showInterstitial(std::string_view, bool) override {}
    int starts = 0;
};

// The start-up scene in small: the controller, its dialog and its loading panel with the bar;
// "main_menu" is a scene that only leaves a marker.
struct Startup {
    // Without an argument the length key stays unset and the bar runs for its default time, about
    // six seconds in the tests below. A given length is stored here, before open() builds the
    // scene, so the bar finds it when it starts.
    explicit Startup(std::optional<float> barSeconds = std::nullopt) {
        engine::Log::setEcho(false);
        world.registerScene("startup", [this](engine::World& w) { build(w); });
        world.registerScene("main_menu", [](engine::World& w) { w.createObject("MenuMarker"); });
        if (barSeconds) store().setFloat(StoredKeys::fake_loading_time_factor, *barSeconds);
    }
    ~Startup() { engine::Log::setEcho(true); }

    // The holder stays inactive until the dialog and the panel are wired, so the controller never
    // becomes active with empty references. The panel also starts inactive, and with it the bar's
    // script. It is up to the controller to show the panel and so let the bar run.
    void build(engine::World& w) {
        engine::SceneObject* holder = w.createObject("preloadingscene");
        holder->setActive(false);
        controller = holder->addComponent<preloadingscene>();
        dialog = w.createObject("Dialog");
        engine::SceneObject* panel = w.createObject("LoadingPanel");
        panel->setActive(false);
        bar = w.createObject("Bar", panel)->addComponent<engine::Image>();
        auto* timed = panel->addComponent<fake_loading>();
        timed->buttonToLoad.reset(bar);
        timed->preloadingscene_script.reset(controller);
        controller->dialog.reset(dialog);
        controller->loading_panel.reset(panel);
        holder->setActive(true);
    }
    void open() { world.loadScene("startup"); }
    engine::SettingsStore& store() { return engine::settings(world); }
    bool menuOpen() const { return world.find("MenuMarker") != nullptr; }
    // Seconds of frames until the menu opened, or -1 within `limit`.
    float secondsUntilMenu(float limit = 20.0f) {
        // The check comes before the step, so a menu that is already open gives 0. The result
        // counts from the call, not from the opening of the scene, and -1 cannot be mistaken for a
        // real time.
        for (float t = 0.0f; t < limit; t += kFrame) {
            if (menuOpen()) return t;
            world.step(kFrame);
        }
        return menuOpen() ? limit : -1.0f;
    }

    engine::World world;
    // These three are set by build(), so they stay null until the start-up scene has been loaded.
    preloadingscene* controller = nullptr;
    engine::SceneObject* dialog = nullptr;
    engine::Image* bar = nullptr;
};

TEST(Startup, TheConsentQuestionComesOnlyWhenNoConsentOfEitherKindIsStored) {
    const struct {
        const char* stored;  // the consent key already in the store, or null
        bool asked;
    } cases[] = {{nullptr, true}, {"UserConsent", false}, {"CcpaConsent", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        Startup s;
        if (c.stored) s.store().setInt(c.stored, 1);
        s.open();
        s.world.step(kFrame);
        EXPECT_EQ(s.dialog->activeSelf(), c.asked);
        // Dialog and loading panel exclude each other: the bar must not run while the question is
        // still open.
        EXPECT_EQ(s.controller->loading_panel->activeSelf(), !c.asked);
        // Without an answer the menu never opens; with a stored one it opens after the bar.
        const float opened = s.secondsUntilMenu(10.0f);
        // The ten-second limit lies well past the six-second bar, so a negative result means the
        // menu is held back and not merely slow.
        if (c.asked) {
            EXPECT_LT(opened, 0.0f);
        } else {
            EXPECT_NEAR(opened, 6.0f, 0.1f);
        }
    }
}

// Declining is stored as 2 and not as 0, because a key that was never written also reads as 0 and
// the question would come up again.
TEST(Startup, EitherAnswerIsStoredStartsTheAdLayerAndOpensTheMenu) {
    const struct {
        bool accept;
        int stored;
    } cases[] = {{true, 1}, {false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accept ? "accepted" : "declined");
        Startup s;
        auto ads = std::make_shared<CountingAdLayer>();
        // The ad layer is registered before the scene opens, so the zero count below shows that it
        // waits for the answer.
        s.world.addService<AdLayer>(ads);
        s.open();
        s.world.step(kFrame);
        ASSERT_TRUE(s.dialog->activeSelf());
        EXPECT_EQ(ads->starts, 0);
        // No frame runs between the answer and the checks on the store, dialog, ad layer and
        // panel, so all of that has to happen inside this call.
        s.controller->yes_consent(c.accept);
        EXPECT_EQ(s.store().getInt(StoredKeys::UserConsent), c.stored);
        EXPECT_FALSE(s.dialog->activeSelf());
        EXPECT_EQ(ads->starts, 1);
        EXPECT_TRUE(s.controller->loading_panel->activeSelf());
        EXPECT_NEAR(s.secondsUntilMenu(), 6.0f, 0.1f);
    }
}

TEST(Startup, ABarOfNoLengthIsFullAtOnceAndTheMenuOpensWhenItHasLoaded) {
    Startup s(0.0f);
    s.store().setInt(StoredKeys::UserConsent, 1);
    s.open();
    s.world.step(kFrame);
    EXPECT_FLOAT_EQ(s.bar->fillAmount, 1.0f);
    EXPECT_FALSE(s.menuOpen());  // the background load takes a few frames of its own
    const float opened = s.secondsUntilMenu();
    EXPECT_GT(opened, 0.0f);
    // The limit of 0.2 seconds is twelve frames, room for the background load but far less than
    // the default bar.
    EXPECT_LT(opened, 0.2f);
}

TEST(Startup, TheBarFillsWithTheTimeAndAStoredLengthIsKept) {
    Startup s(2.0f);
    s.store().setInt(StoredKeys::UserConsent, 1);
    s.open();
    // One second of a two-second bar gives a fill of 0.5. The remaining second is what
    // secondsUntilMenu() measures at the end.
    s.world.advance(1.0f);
    EXPECT_NEAR(s.bar->fillAmount, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(s.store().getFloat(StoredKeys::fake_loading_time_factor), 2.0f);
    EXPECT_NEAR(s.secondsUntilMenu(), 1.0f, 0.1f);
}

// The few-coins flag matters only in the testers' build, where it turns 999999 coins into 20. In
// the normal build both rows end at 10.
TEST(Startup, TheTestersBuildStartsRichAndSkipsTheCountryRules) {
    const struct {
        bool testers;
        bool fewCoins;
        int coins;
        bool ignoreCountry;
    } cases[] = {{false, false, 10, false},
                 {false, true, 10, false},
                 {true, false, 999999, true},
                 {true, true, 20, true}};
    // The build switch and ignore_country are static and outlive each Startup, so both are put
    // back after the loop for the tests that follow.
    const bool built = preloadingscene::testingModeBuild();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.testers) + " " + std::to_string(c.fewCoins));
        preloadingscene::setTestingModeBuild(c.testers);
        Startup s;
        // A scene of its own is needed because doNotIncreaseCoins must be set before the holder
        // becomes active, and build() offers no place for that.
        s.world.registerScene("few", [&](engine::World& w) {
            engine::SceneObject* holder = w.createObject("preloadingscene");
            holder->setActive(false);
            holder->addComponent<preloadingscene>()->doNotIncreaseCoins = c.fewCoins;
            holder->setActive(true);
        });
        s.world.loadScene("few");
        s.world.step(kFrame);
        EXPECT_EQ(s.store().getInt(StoredKeys::total_coins), c.coins);
        EXPECT_EQ(preloadingscene::ignore_country, c.ignoreCountry);
    }
    preloadingscene::setTestingModeBuild(built);
    preloadingscene::ignore_country = false;
}

TEST(Startup, ASecondLaunchKeepsThePlayersCoins) {
    Startup s;
    // Three differs from the 10 coins of a first launch, so an overwritten balance would show.
    s.store().setInt(StoredKeys::total_coins, 3);
    s.store().setInt(StoredKeys::UserConsent, 2);
    s.open();
    s.world.step(kFrame);
    EXPECT_EQ(s.store().getInt(StoredKeys::total_coins), 3);
    EXPECT_FALSE(s.dialog->activeSelf());
}

}  // namespace
