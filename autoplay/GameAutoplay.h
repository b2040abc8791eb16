#pragma once
// Plays the whole game by itself, from the start-up scene on, through the same taps a player
// makes: it accepts the consent question, picks a language (English unless told) on a first launch,
// goes from the menu to level selection, starts the newest open level and hands the fight to the
// level autoplay. When the level ends it takes "next" after a win and "home" after a loss, and so
// on until the run is stopped. Once the stored coins pay for fighter 2 it goes back from level
// selection to the fighters, picks fighter 2, buys it and plays on with it. Each level's account
// ("level 2: won after 84 s, 9 enemies down") and then its moves line ("moves: punch 31, ...")
// go to `report` as it ends. Once every level is won it takes "next" to level selection, says so
// and stops playing: the game has no further level. summary() is the run's last line, "game:
// reached level 4 with 230 coins" (the highest unlocked level and the stored coins), or "game:
// won all 21 levels with 900 coins" once nothing is left to unlock.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "localization/LanguageNumber.h"

class LevelAutoplay;

class GameAutoplay : public engine::Component {
    KE_COMPONENT(GameAutoplay, engine::Component)

  public:
    static void bindOperations(engine::Operations<GameAutoplay>& ops);

    // Makes the player on an object that lives through every scene change.
    static GameAutoplay& startIn(engine::World& world);

    float lookFor = 0.6f;  // real seconds a player looks at a screen before tapping it
    int firstLanguage = LanguageNumber::English;  // picked on a first launch's language panel
    std::function<void(const std::string&)> report;

    void update() override;

    // Every level is won and the player has stopped tapping.
    bool finished() const { return stopped_; }
    int levelsPlayed() const { return levelsPlayed_; }
    int levelsWon() const { return levelsWon_; }
    std::string summary() const;

  private:
    void onStartup();
    void onMenu();
    void onLevel();
    bool tapActive(const char* panel, const std::string& button);
    // Taps the first shown button bound to `operation` (with that argument, when given).
    bool tapBoundTo(engine::Name operation, std::optional<int> arg = std::nullopt);
    bool waited();
    // The stored progress lies beyond the last level: each of them has been won.
    bool allLevelsWon() const;
    // Fighter 2 is still locked and the stored coins pay for it.
    bool canBuyFighter2();

    std::string scene_;
    double sceneSince_ = 0.0;
    double lastTap_ = -1.0;
    engine::Ref<LevelAutoplay> level_;
    bool levelReported_ = false;
    bool lastWon_ = false;
    int levelsPlayed_ = 0;
    int levelsWon_ = 0;
    int fighter2Price_ = -1;  // read from the price table on first need
    bool triedBuying_ = false;
    bool stopped_ = false;
    enum class Buying { No, BackToFighters, CardShown, Bought } buying_ = Buying::No;
};
