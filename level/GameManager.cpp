/*
 * Turns the end of the waves, or a reported loss, into one message that carries the result up from
 * the HUD object. update starts the fade, the fade answers with g_w_c, and each ending passes
 * through call_game_end.
 */
#include "level/GameManager.h"

#include "engine/core/World.h"
#include "level/Fade_Manager_F.h"

// These flags are static and outlive the controller, so without a reset a new level would begin
// with the last one's values.
void GameManager::resetLevelFlags() {
    is_game_ended = false;
    total_enemies_killed = 0;
    waves_completed = false;
}

void GameManager::awake() {
    resetLevelFlags();
}

void GameManager::start() {
    resetLevelFlags();
}

void GameManager::update() {
    if (!waves_completed || world().findWithTag(kEnemyTag)) return;
    object().sendMessageUpwards(kMakeControlsFalse);
    if (fade_image) {
        fade_image->object().setActive(true);
        fade_image->is_showing = true;
        fade_image->is_in_Transition = true;
        fade_image->duration = kWinFadeSeconds;
        fade_image->transition = 0.0f;
    }
    // Cleared so that the next frame does not start the fade over from 0.
    waves_completed = false;
    // Without a fade nothing would ever report the win: end the level now.
    if (!fade_image) g_w_c();
}

void GameManager::game_lost_called() {
    is_game_status = false;
    call_game_end();
}

void GameManager::g_w_c() {
    is_game_status = true;
    call_game_end();
}

void GameManager::game_win_called() {
    is_game_status = true;
    call_game_end();
}

// Callers store is_game_status first, because the message carries it.
void GameManager::call_game_end() {
    is_game_ended = true;
    object().sendMessageUpwards(kGameEnded, is_game_status);
}

void GameManager::bindOperations(engine::Operations<GameManager>& ops) {
    ops.bind<&GameManager::game_lost_called>(Op::game_lost_called);
    ops.bind<&GameManager::g_w_c>(Op::g_w_c);
    ops.bind<&GameManager::game_win_called>(Op::game_win_called);
    ops.bind<&GameManager::call_game_end>(Op::call_game_end);
    ops.field<&GameManager::is_game_status>("is_game_status");
}
