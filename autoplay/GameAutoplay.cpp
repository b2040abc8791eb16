/*
 * Polls the game once a frame: update() picks a handler by the active scene's name, and the
 * handler makes at most one tap. Menu handlers use tapActive(), which checks a panel by name; the
 * result screen uses tapBoundTo(), which finds a button by its bound operation. Both stamp
 * lastTap_, from which the pauses are measured. In a level a LevelAutoplay component plays until
 * it is finished, and its outcome decides how the result screen is left.
 */
#include "autoplay/GameAutoplay.h"

#include <algorithm>

#include "autoplay/InputDriving.h"
#include "autoplay/LevelAutoplay.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/ShopPanels.h"
#include "game/menus/StartupScene.h"
#include "level/GameManager.h"
#include "level/IngameGui.h"
#include "progression/LevelMission.h"
#include "progression/PriceTable.h"
#include "progression/SceneFlow.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"

namespace {
constexpr float kResultLook = 2.0f;  // real seconds on the result screen before leaving it
}  // namespace

void GameAutoplay::bindOperations(engine::Operations<GameAutoplay>& ops) {
    ops.field<&GameAutoplay::levelsPlayed_>("levelsPlayed");
    ops.field<&GameAutoplay::levelsWon_>("levelsWon");
}

GameAutoplay& GameAutoplay::startIn(engine::World& world) {
    engine::SceneObject* holder = world.createObject("GameAutoplay");
    // A scene change would otherwise take the win counts and the buying state with it.
    world.dontDestroyOnLoad(holder);
    return *holder->addComponent<GameAutoplay>();
}

bool GameAutoplay::waited() {
    const double now = world().time().unscaledTime;
    // Both the scene and the last tap must be lookFor old: at 0.6, a scene entered at 10.0 is
    // first tapped at 10.6 and next at 11.2. A negative lastTap_ means no tap in this scene yet.
    return now - sceneSince_ >= lookFor && (lastTap_ < 0.0 || now - lastTap_ >= lookFor);
}

bool GameAutoplay::allLevelsWon() const {
    // The stored number is the highest open level, so with 21 levels only 22 or more counts as
    // done.
    return engine::settings(world()).getInt(StoredKeys::levels_unlocked, 1) >
           LevelMission::levels_in_mission;
}

void GameAutoplay::update() {
    if (stopped_) return;
    const std::string& scene = world().activeScene();
    if (scene != scene_) {
        // Starts a fresh look and lets onLevel() make a new level player. buying_ and triedBuying_
        // stay as they are, so the single purchase attempt holds for the whole run.
        scene_ = scene;
        sceneSince_ = world().time().unscaledTime;
        lastTap_ = -1.0;
        level_.reset();
        levelReported_ = false;
    }
    if (scene == kStartupSceneName) {
        onStartup();
    } else if (scene == kMainMenuSceneName) {
        onMenu();
    } else if (scene == SceneFlow::kLevelScene) {
        onLevel();
    }
}

// True means the panel is up, whether or not a tap happened, so callers stop there instead of
// trying the next panel. Only a change in lastTap_ shows that a tap was made.
bool GameAutoplay::tapActive(const char* panel, const std::string& button) {
    engine::SceneObject* p = world().find(panel);
    if (!p || !p->activeInHierarchy()) return false;
    if (!waited()) return true;  // the panel is up: look at it first
    if (InputDriving::tapButton(world(), button)) {
        lastTap_ = world().time().unscaledTime;
        engine::Log::info("autoplay: tapped " + button);
    }
    return true;
}

void GameAutoplay::onStartup() {
    tapActive(kConsentDialogName, kConsentAcceptName);
}

void GameAutoplay::onMenu() {
    if (tapActive(kLanguagePanelName, languageButtonName(firstLanguage))) return;
    if (allLevelsWon()) {
        // A player who has won the final level puts the game down instead of replaying it.
        stopped_ = true;
        engine::Log::info("autoplay: all " + std::to_string(LevelMission::levels_in_mission) +
                          " levels are won; the built-in player stops");
        return;
    }
    // tapActive() also returns true while only looking, so waited() must come first, or buying_
    // would move on before any tap was tried.
    if (buying_ == Buying::BackToFighters && waited()) {
        if (tapActive(kFighterPanelName, fighterCardButtonName(2))) {
            buying_ = Buying::CardShown;
            return;
        }
    } else if (buying_ == Buying::CardShown && waited()) {
        if (tapActive(kFighterPanelName, kFighterBuyButton)) {
            buying_ = Buying::Bought;
            return;
        }
    }
    // Tells a real tap on the next button from a mere look, so the purchase attempt is closed only
    // once that button has been tapped.
    const double tappedBefore = lastTap_;
    if (tapActive(kFighterPanelName, kFighterNextButton)) {
        if (lastTap_ != tappedBefore && buying_ != Buying::No) {
            // One try per run: a purchase that did not go through is not tried again.
            triedBuying_ = true;
            buying_ = Buying::No;
        }
        return;
    }
    if (buying_ == Buying::No && canBuyFighter2() && waited()) {
        if (tapActive(kLevelPanelName, kLevelBackButton)) {
            buying_ = Buying::BackToFighters;
            return;
        }
    }
    const int unlocked = engine::settings(world()).getInt(StoredKeys::levels_unlocked, 1);
    const int newest = std::clamp(unlocked, 1, LevelMission::levels_in_mission);
    if (tapActive(kLevelPanelName, levelButtonName(newest))) return;
    tapActive(kMainPanelName, kMenuPlayButton);
}

bool GameAutoplay::canBuyFighter2() {
    const engine::SettingsStore& store = engine::settings(world());
    if (triedBuying_ || store.getInt(StoredKeys::characters_unlocked(2)) == 1) return false;
    // The menu asks this frame after frame, so the table is read once; -1 marks the price as
    // unread.
    if (fighter2Price_ < 0) fighter2Price_ = readPriceTable().fighters.at(2);
    return store.getInt(StoredKeys::total_coins) >= fighter2Price_;
}

bool GameAutoplay::tapBoundTo(engine::Name operation, std::optional<int> arg) {
    for (engine::Button* button : world().findObjectsOfType<engine::Button>()) {
        for (const engine::BoundOperation& b : button->onClick.bindings) {
            if (b.operation != operation || !button->interactable) continue;
            // Without a given argument a binding matches on the operation alone; with one, as for
            // the 0 that says no, it must carry that same integer.
            if (arg && !(b.arg.isInt() && b.arg.asInt() == *arg)) continue;
            if (InputDriving::tapButton(world(), button->object().name())) {
                lastTap_ = world().time().unscaledTime;
                engine::Log::info("autoplay: tapped " + button->object().name());
                return true;
            }
        }
    }
    return false;
}

void GameAutoplay::onLevel() {
    if (!level_) {
        if (levelReported_) {
            // The level is over: leave it the way the result screen offers, after a look.
            const double now = world().time().unscaledTime;
            if (lastTap_ < 0.0) lastTap_ = now;
            // Each tap below restamps lastTap_, so closing a notice starts another two seconds
            // before the next button is tried.
            if (now - lastTap_ < kResultLook) return;
            // A rank-up notice lies over everything else on the result: close it first.
            if (tapBoundTo(IngameGui::Op::rank_reward_show_back)) return;
            // "Do you like the game?" over the result: a player in a hurry says no.
            if (tapBoundTo(IngameGui::Op::yes_or_no, 0)) return;
            if (tapBoundTo(lastWon_ ? IngameGui::Op::next_btn_pressed
                                    : IngameGui::Op::home_btn_pressed))
                return;
            if (tapBoundTo(IngameGui::Op::home_btn_pressed)) return;
            // A level scene whose result screen offers no way on (none is built): go home
            // the way its home button does, so a run never stalls on it.
            if (now - lastTap_ > 2.0 * kResultLook) {
                // lastTap_ stands still while no button is found, so this runs more than four
                // seconds after the last tap or the level's end.
                SceneFlow::coming_from_inner_scene = true;
                world().time().timeScale = 1.0f;
                world().loadScene(SceneFlow::kMainMenuScene);
            }
            return;
        }
        engine::SceneObject* holder = world().createObject("LevelAutoplay");
        auto* play = holder->addComponent<LevelAutoplay>();
        play->levelNumber = engine::SingleInstance<game_data>::instance(world()).level_no;
        level_ = play;
        return;
    }
    if (!level_->finished()) return;
    ++levelsPlayed_;
    engine::SceneObject* hud = world().findWithTag(GameManager::kHudTag);
    auto* controller = hud ? hud->getComponent<GameManager>() : nullptr;
    // Without a HUD controller, or when the level was called off before the game ended, this is
    // false and the result screen is left by its home button.
    lastWon_ = GameManager::is_game_ended && controller && controller->result();
    if (lastWon_) ++levelsWon_;
    for (const std::string& line : {level_->summary(), level_->movesLine()}) {
        if (report) {
            report(line);
        } else {
            engine::Log::info(line);
        }
    }
    levelReported_ = true;
    // The look at the result counts from here; the empty level_ with levelReported_ set sends the
    // next frames to the result branch instead of starting another level player.
    lastTap_ = world().time().unscaledTime;
    world().destroy(&level_->object());
    level_.reset();
}

// Reads the stored progress, not levelsPlayed_, so levels won in earlier runs count too.
std::string GameAutoplay::summary() const {
    const engine::SettingsStore& store = engine::settings(world());
    const std::string coins =
        " with " + std::to_string(store.getInt(StoredKeys::total_coins)) + " coins";
    if (allLevelsWon())
        return "game: won all " + std::to_string(LevelMission::levels_in_mission) + " levels" +
               coins;
    return "game: reached level " + std::to_string(store.getInt(StoredKeys::levels_unlocked, 1)) +
           coins;
}
