#include "autoplay/LevelAutoplay.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "autoplay/FightAutoplay.h"
#include "autoplay/InputDriving.h"
#include "autoplay/MoveTally.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/scenes/LevelPanels.h"
#include "level/GameManager.h"
#include "level/HandPointer.h"

void LevelAutoplay::update() {
    if (finished_) return;
    const double now = world().time().unscaledTime;
    if (openedAt < 0.0) openedAt = now;
    if (!tapped) {
        if (now - openedAt >= tapAfter) tapStartPanel();
        return;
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
    keepFighting();
    trySpecialMove();
}

namespace {

constexpr double kSpecialEvery = 7.0;  // game seconds between two special moves
constexpr double kGrabPressGap = 0.3;

// The specials in the order the player tries them; the powers are buttons of their own.
const char* const kSpecials[] = {"GRABCOMBO", "Kick",      "MAGICKICK", "AllinOne",   "runpunch",
                                 "runKick1",  "FirePower", "runkick",   "MeteorPower"};

// A living enemy on the fighting side, within a blow.
bool enemyInFront(engine::World& world, const engine::SceneObject& player, float reach) {
    const glm::vec3 at = player.transform().position();
    for (engine::SceneObject* e : world.findAllWithTag(GameManager::kEnemyTag)) {
        const glm::vec3 p = e->transform().position();
        const float ahead = at.x - p.x;
        if (ahead > 0.4f && ahead < reach && std::abs(at.z - p.z) < 0.7f) return true;
    }
    return false;
}

bool buttonOffered(engine::World& world, const char* name) {
    engine::SceneObject* b = world.find(name);
    auto* button = b ? b->getComponent<engine::Button>() : nullptr;
    return button && button->enabled();
}

}  // namespace

std::string LevelAutoplay::movesLine() const {
    return tally ? tally->summary() : MoveTally().summary();
}

void LevelAutoplay::holdTheFight(double seconds) {
    if (fight) fight->holdUntil = world().time().time + seconds;
}

void LevelAutoplay::trySpecialMove() {
    const double now = world().time().time;
    if (grabPressesLeft > 0) {
        if (now >= nextGrabPressAt) {
            InputDriving::pressAction(world(), "GRABCOMBO");
            --grabPressesLeft;
            nextGrabPressAt = now + kGrabPressGap;
        }
        return;
    }
    if (now - lastSpecialAt < kSpecialEvery) return;
    engine::SceneObject* player = world().findWithTag("Player");
    auto* fighter = player ? player->getComponent<PlayerCombat>() : nullptr;
    if (!fighter || fighter->unitState() != UNITSTATE::IDLE) return;
    const std::string move = kSpecials[nextSpecial];
    // The grab reaches only an arm's length; the rest a full blow's.
    // Only against a lone enemy: with others about, the fight's own chains keep the fighter
    // safest.
    if (world().findAllWithTag(GameManager::kEnemyTag).size() != 1 ||
        !enemyInFront(world(), *player, 1.8f))
        return;
    nextSpecial = (nextSpecial + 1) % static_cast<int>(std::size(kSpecials));
    lastSpecialAt = now;
    if (move == "GRABCOMBO" && !enemyInFront(world(), *player, 1.15f)) return;  // next time
    if (move == "FirePower" || move == "MeteorPower") {
        const std::string button = move + "Button";
        if (buttonOffered(world(), button.c_str()) && InputDriving::tapButton(world(), button))
            tally->powerLaunched(move == "FirePower" ? MoveTally::Fire : MoveTally::Meteor);
        return;
    }
    if (move == "GRABCOMBO") {
        // The grab, then its three blows while each one runs.
        grabPressesLeft = 4;
        nextGrabPressAt = now + kGrabPressGap;
        holdTheFight(2.6);
    } else {
        holdTheFight(move == "MAGICKICK" ? 1.8 : 0.3);
    }
    InputDriving::pressAction(world(), move);
}

void LevelAutoplay::tapStartPanel() {
    if (!InputDriving::tapButton(world(), kPlayButtonName)) return;  // logged; try next frame
    tapped = true;
    startedAt = world().time().time;
    lastSpecialAt = startedAt;
    tally = world().createObject("MoveTally")->addComponent<MoveTally>();
    engine::Log::info("autoplay: tapped the start panel of level " + std::to_string(levelNumber));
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
