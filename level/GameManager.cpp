#include "level/GameManager.h"

#include "engine/core/World.h"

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

void GameManager::update() {}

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

void GameManager::call_game_end() {
    is_game_ended = true;
    object().sendMessageUpwards(kGameEnded, is_game_status);
}
