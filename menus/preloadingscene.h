#pragma once
// The start-up scene's controller. It fills the stored defaults, starts loading the menu scene
// in the background with its opening held back, asks for advertising consent when none is
// stored, starts the ad layer and shows the timed loading bar (fake_loading), which lets the
// menu open.
//
// Testing mode: a build configured with -DKESTRAVA_TESTING_MODE=ON (a development build for the
// testers) starts a fresh install with 999999 coins (20 with doNotIncreaseCoins) and skips the
// country rules; every other build starts with 10 coins.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneLoad.h"
#include "engine/core/SceneObject.h"

class preloadingscene : public engine::Component {
    KE_COMPONENT(preloadingscene, engine::Component)

  public:
    struct Op {
        KE_NAME(yes_consent);
        KE_NAME(consent_taken);
        KE_NAME(start_loading);
        KE_NAME(now_start);
    };
    static void bindOperations(engine::Operations<preloadingscene>& ops);

    static constexpr const char* kMenuScene = "main_menu";

    void awake() override;
    void start() override;

    // The consent dialog's buttons: true = accept, false = decline.
    void yes_consent(bool temp);
    void consent_taken();
    void start_loading();
    // Lets the loaded menu scene open (at once if it has loaded, else as soon as it has).
    void now_start();

    bool can_show_direct_rate_us = false;
    bool can_ignour_country = false;
    static bool ignore_country;  // the country rules are skipped for the whole run
    bool doNotIncreaseCoins = false;
    bool doNotAlterDateChecker = false;
    int default_coins = 10;
    engine::ObjectRef loading_panel;
    engine::ObjectRef dialog;
    engine::ObjectRef date_checker;  // the release-date check, when the ads bring one
    std::shared_ptr<engine::SceneLoad> asyncOperation;

    // Whether this build runs the testing mode (tests switch it either way).
    static bool testingModeBuild();
    static void setTestingModeBuild(bool on);

  private:
    void testingMode();
};
