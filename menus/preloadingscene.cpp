/*
 * Runs start-up as a chain that can pause for the player's answer. awake picks the starting coins
 * and the country flag, and start passes them on, begins the held-back scene load and checks for a
 * stored consent. With or without the dialog, the path joins again in consent_taken, which tries
 * the ad layer and shows the loading panel. The menu scene stays closed until now_start releases
 * it.
 */
#include "menus/preloadingscene.h"

#include "ads/AdLayer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "menus/AdConsent.h"
#include "menus/set_player_prefs.h"

bool preloadingscene::ignore_country = false;

namespace {
#ifdef KESTRAVA_TESTING_MODE
bool testingModeBuilt = true;
#else
bool testingModeBuilt = false;
#endif
constexpr int kTestersCoins = 999999;
constexpr int kTestersFewCoins = 20;
constexpr int kPlayersCoins = 10;
}  // namespace

bool preloadingscene::testingModeBuild() {
    return testingModeBuilt;
}

void preloadingscene::setTestingModeBuild(bool on) {
    // Takes effect only for a controller whose awake has not run yet, as the mode is read there.
    testingModeBuilt = on;
}

void preloadingscene::bindOperations(engine::Operations<preloadingscene>& ops) {
    ops.bind<&preloadingscene::yes_consent>(Op::yes_consent);
    ops.bind<&preloadingscene::consent_taken>(Op::consent_taken);
    ops.bind<&preloadingscene::start_loading>(Op::start_loading);
    ops.bind<&preloadingscene::now_start>(Op::now_start);
    ops.field<&preloadingscene::default_coins>("default_coins");
}

void preloadingscene::awake() {
    if (testingModeBuild()) {
        testingMode();
        return;
    }
    can_ignour_country = false;
    default_coins = kPlayersCoins;
}

void preloadingscene::testingMode() {
    // The release-date check of the ads moves its date into the past here once ad pacing
    // brings one; until then there is nothing to move.
    if (date_checker && !doNotAlterDateChecker)
        engine::Log::info("testing mode: the release date counts as passed");
    can_ignour_country = true;
    default_coins = doNotIncreaseCoins ? kTestersFewCoins : kTestersCoins;
}

void preloadingscene::start() {
    ignore_country = can_ignour_country;
    // Relies on awake having set default_coins already; the value goes into the defaults written
    // here.
    set_player_prefs(world(), StartupFlags{default_coins, can_show_direct_rate_us});
    asyncOperation = world().loadSceneAsync(kMenuScene);
    // Holding activation back keeps a quickly loaded menu from replacing this scene while the
    // consent question or loading bar is still showing.
    if (asyncOperation) asyncOperation->allowSceneActivation = false;
    if (!AdConsent::isStored(world())) {
        if (dialog) {
            dialog->setActive(true);
            // Start-up rests here until yes_consent is called, which continues with consent_taken.
            return;
        }
        // No dialog in this scene: nobody can answer, so go on without one.
        engine::Log::warning("start-up: no consent dialog to ask with");
    }
    if (dialog) dialog->setActive(false);
    consent_taken();
}

void preloadingscene::yes_consent(bool temp) {
    // The answer is stored before consent_taken starts the ad layer, so it is already on record at
    // that point.
    AdConsent::store(world(), temp);
    if (dialog) dialog->setActive(false);
    consent_taken();
}

void preloadingscene::consent_taken() {
    if (!ads::initialise(world()))
        engine::Log::info("ads: this build has no ad layer; its start is skipped");
    start_loading();
}

void preloadingscene::start_loading() {
    if (loading_panel) loading_panel->setActive(true);
}

void preloadingscene::now_start() {
    if (asyncOperation) asyncOperation->allowSceneActivation = true;
}
