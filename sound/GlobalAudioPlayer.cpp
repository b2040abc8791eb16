/*
 * Forwards sound requests to the registered AudioPlayer and drops them when there is none, so
 * callers need no check of their own.
 */
#include "sound/GlobalAudioPlayer.h"

void GlobalAudioPlayer::PlaySFX(const std::string& sfxName) {
    // An empty name is dropped here, before playSFX would log it as missing.
    if (audioPlayer && !sfxName.empty()) audioPlayer->playSFX(sfxName);
}

void GlobalAudioPlayer::PlaySFXAtPosition(std::string_view sfxName, glm::vec3 position) {
    if (audioPlayer) audioPlayer->playSFXAtPosition(sfxName, position);
}

void GlobalAudioPlayer::PlaySFXAtPosition(std::string_view sfxName, glm::vec3 position,
                                          engine::SceneObject* parent) {
    if (audioPlayer) audioPlayer->playSFXAtPosition(sfxName, position, parent);
}

void GlobalAudioPlayer::PlayMusic(const std::string& musicName) {
    if (audioPlayer) audioPlayer->playMusic(musicName);
}
