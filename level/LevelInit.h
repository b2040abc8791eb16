#pragma once
// A level's bootstrap: applies the "GameSettings" record, spawns the sound player, the input
// manager, the screens and the camera from their templates when the scene has none of its
// own, starts the level music a second in and can open a screen at start.
#include <string>

#include "engine/core/Component.h"
#include "engine/script/Name.h"

class LevelInit : public engine::Component {
    KE_COMPONENT(LevelInit, engine::Component)

  public:
    // The templates it spawns by name.
    static constexpr const char* kAudioPlayer = "AudioPlayer";
    static constexpr const char* kInputManager = "InputManager";
    static constexpr const char* kUI = "UI";
    static constexpr const char* kGameCamera = "GameCamera";
    static inline const engine::Name kPlayMusic{"PlayMusic"};
    static constexpr float kMusicDelay = 1.0f;

    static void bindOperations(engine::Operations<LevelInit>& ops);

    std::string LevelMusic = "LevelMusic";
    std::string showMenuAtStart;  // "" opens none
    bool playMusic = true;
    bool createAudioPlayer = true;
    bool createInputManager = true;
    bool createUI = true;
    bool createGameCamera = true;

    void awake() override;
    void PlayMusic();

    // The pace the settings ask for; the window keeps its own (vsync or --frame-rate).
    int targetFrameRate() const { return targetFrameRate_; }

  private:
    void spawn(const char* name);
    void showStartMenu();

    int targetFrameRate_ = 60;
};
