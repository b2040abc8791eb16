#pragma once
// Where combat code plays sounds by name: the scene's one effect player. With none registered
// nothing plays.
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "sound/AudioPlayer.h"

struct GlobalAudioPlayer {
    static inline engine::Ref<AudioPlayer> audioPlayer;

    static void PlaySFX(const std::string& sfxName);
    // By view, so a fight's blows name their sounds without building a string each time.
    static void PlaySFXAtPosition(std::string_view sfxName, glm::vec3 position);
    static void PlaySFXAtPosition(std::string_view sfxName, glm::vec3 position,
                                  engine::SceneObject* parent);
    static void PlayMusic(const std::string& musicName);
};
