#include "autoplay/LevelAutoplay.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "autoplay/FightAutoplay.h"
#include "autoplay/InputDriving.h"
#include "autoplay/MoveTally.h"
#include "combat/HealthSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/scenes/LevelPanels.h"
#include "level/GameManager.h"
#include "level/HandPointer.h"
#include "level/game_starter.h"

void LevelAutoplay::update() {
    if (finished_) return;
    const double now = world().time().unscaledTime;
    if (openedAt < 0.0) openedAt = now;
    if (!tapped) {
        if (levelAlreadyStarted())
            takeOver("took over level ");
        else if (now - openedAt >= tapAfter)
            tapStartPanel();
        if (!tapped) return;
    }
    if (GameManager::is_game_ended) {
        finish();
        return;
    }
    if (world().time().time - startedAt > giveUpAfter) {
        timedOut = true;
        engine::Log::info("autoplay: the level did not end within " +
                          std::to_string(static_cast<int>(giveUpAfter)) + " s");
        finish();
        return;
    }
    // While the store is open (it stops the fight) the fight's controls wait.
    if (tally && shopping.update(world(), *tally)) return;
    keepFighting();
    if (fight && tally) moves.update(world(), *fight, *tally);
}

std::string LevelAutoplay::movesLine() const {
    return tally ? tally->summary() : MoveTally().summary();
}

void LevelAutoplay::tapStartPanel() {
    if (!InputDriving::tapButton(world(), kPlayButtonName)) return;  // logged; try next frame
    takeOver("tapped the start panel of level ");
}

// A level the player has already started has no start panel left to tap: play it from here.
bool LevelAutoplay::levelAlreadyStarted() const {
    engine::SceneObject* holder = world().findWithTag(game_starter::kTag);
    auto* starter = holder ? holder->getComponent<game_starter>() : nullptr;
    return starter && starter->IsGameStarted;
}

void LevelAutoplay::takeOver(const char* how) {
    tapped = true;
    startedAt = world().time().time;
    tally = world().createObject("MoveTally")->addComponent<MoveTally>();
    engine::Log::info(std::string("autoplay: ") + how + std::to_string(levelNumber));
}

// The fight autoplay ends its run when no enemy is about; the waves send the next ones, so
// a fresh run takes over as soon as one shows up.
void LevelAutoplay::keepFighting() {
    if (fight && !fight->finished()) return;
    if (!world().findWithTag(GameManager::kEnemyTag)) {
        walkOnWhilePointed();
        return;
    }
    if (walkingOn) {
        InputDriving::releaseStick(world());
        walkingOn = false;
    }
    if (fight) world().destroy(&fight->object());
    engine::SceneObject* holder = world().createObject("FightAutoplay");
    auto* f = holder->addComponent<FightAutoplay>();
    f->enemiesOnly = true;
    f->fightFor = giveUpAfter;
    fight = f;
}

// On a street walked area by area the hand points on once a wave is down: walk down the
// street (a rightward push) until the next wave shows up.
void LevelAutoplay::walkOnWhilePointed() {
    auto* hint = world().findObjectOfType<HandPointer>(true);
    const bool pointed = hint && hint->HandActive;
    if (pointed) {
        walkingOn = InputDriving::pushStick(world(), {1.0f, 0.0f});
    } else if (walkingOn) {
        InputDriving::releaseStick(world());
        walkingOn = false;
    }
}

void LevelAutoplay::finish() {
    finished_ = true;
    endedAt = world().time().time;
    engine::SceneObject* hud = world().findWithTag(GameManager::kHudTag);
    auto* controller = hud ? hud->getComponent<GameManager>() : nullptr;
    won = !timedOut && GameManager::is_game_ended && controller && controller->result();
    if (!won) explainLoss();
    if (fight) world().destroy(&fight->object());
    engine::Log::info(summary());
    engine::Log::info(movesLine());
}

namespace {
// "(-8.7, 0.3)": where a body stands on the floor, x along the street and z in depth.
std::string floorPosition(const engine::SceneObject& o) {
    const glm::vec3 p = o.transform().position();
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.z);
    return text;
}
}  // namespace

// Who was where when the fighter went down: a fight pinned at a wall or lost behind the
// fighter's back shows in the positions.
void LevelAutoplay::explainLoss() const {
    engine::SceneObject* player = world().findWithTag("Player");
    auto* health = player ? player->getComponent<HealthSystem>() : nullptr;
    std::string standing;
    int count = 0;
    for (engine::SceneObject* enemy : world().findAllWithTag(GameManager::kEnemyTag)) {
        if (count++ < 4)
            standing +=
                (standing.empty() ? "" : ", ") + enemy->name() + " at " + floorPosition(*enemy);
    }
    engine::Log::info("autoplay: level " + std::to_string(levelNumber) + " lost: fighter at " +
                      std::to_string(health ? health->CurrentHp : 0) + " hp" +
                      (player ? " at " + floorPosition(*player) : std::string()) + ", " +
                      std::to_string(count) + " enemies standing" +
                      (standing.empty() ? std::string() : " (" + standing + ")") + ", " +
                      std::to_string(GameManager::total_enemies_killed) + " down");
}

std::string LevelAutoplay::summary() const {
    const double end = finished_ ? endedAt : world().time().time;
    const int seconds = startedAt < 0.0 ? 0 : static_cast<int>(std::lround(end - startedAt));
    const int downed = GameManager::total_enemies_killed;
    const char* result = !finished_ ? "still playing" : (won ? "won" : "lost");
    return "level " + std::to_string(levelNumber) + ": " + result + " after " +
           std::to_string(seconds) + " s, " + std::to_string(downed) +
           (downed == 1 ? " enemy down" : " enemies down");
}
