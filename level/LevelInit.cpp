/*
 * Prepares a scene in awake(): settings first, then the shared objects, then the delayed music and
 * the optional start screen. Each object is looked for before it is spawned, so one already placed
 * in the scene is kept and not doubled.
 */
#include "level/LevelInit.h"

#include "combat/InputManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "level/CameraFollow.h"
#include "level/UIFader.h"
#include "level/UIManager.h"
#include "progression/GameSettings.h"
#include "sound/AudioPlayer.h"
#include "sound/GlobalAudioPlayer.h"

void LevelInit::awake() {
    // Without a settings record the time scale is left alone and targetFrameRate() reports 60.
    if (std::optional<GameSettings> settings = GameSettings::load(world())) {
        world().time().timeScale = settings->timeScale;
        targetFrameRate_ = settings->framerate;
        engine::application(world()).setTargetFrameRate(targetFrameRate_);
    }
    if (createAudioPlayer && !world().findObjectOfType<AudioPlayer>(true)) spawn(kAudioPlayer);
    if (createInputManager && !world().findObjectOfType<InputManager>(true)) spawn(kInputManager);
    if (createUI && !world().findObjectOfType<UIManager>(true)) spawn(kUI);
    if (createGameCamera && !world().findObjectOfType<CameraFollow>(true)) spawn(kGameCamera);
    // Switching createAudioPlayer off also stops this music start, even if the scene has a player
    // of its own.
    if (playMusic && createAudioPlayer) invoke(kPlayMusic, kMusicDelay);
    // Comes after the UI spawn, because showStartMenu() needs a UIManager to find.
    if (!showMenuAtStart.empty()) showStartMenu();
}

void LevelInit::spawn(const char* name) {
    world().system<engine::Resources>().spawn(name, glm::vec3(0.0f),
                                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void LevelInit::PlayMusic() {
    GlobalAudioPlayer::PlayMusic(LevelMusic);
}

void LevelInit::showStartMenu() {
    UIManager* screens = world().findObjectOfType<UIManager>(true);
    if (!screens) {
        engine::Log::info("no menu found with name: " + showMenuAtStart);
        return;
    }
    bool found = false;
    for (const UI_Screen& screen : screens->UIMenus)
        found = found || screen.UI_Name == showMenuAtStart;
    // An unknown name is only logged here; ShowMenu() still receives it.
    if (!found) engine::Log::info("no menu found with name: " + showMenuAtStart);
    screens->ShowMenu(showMenuAtStart);
}

void LevelInit::bindOperations(engine::Operations<LevelInit>& ops) {
    ops.bind<&LevelInit::PlayMusic>(kPlayMusic);
}
