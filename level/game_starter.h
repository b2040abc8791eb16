#pragma once
// Builds a level in the level scene and starts it. The scene opens paused behind the start
// panel: the wake step spawns the chosen fighter, the level's scenery and the input manager,
// the start step switches on the camera, the stick and the waves, and the play button lets
// time run and hands the stick to the player. On level 1 an intro cut-scene can run instead,
// and its fade overlay runs the same steps when it ends.
#include <string>
#include <vector>

#include "arena/LevelMessages.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/script/Name.h"
#include "level/IngameGui.h"
#include "level/Level_Type.h"

namespace engine {
class AudioSource;
}

class game_starter : public engine::Component {
    KE_COMPONENT(game_starter, engine::Component)

  public:
    static constexpr const char* kTag = "GameStarter";
    static inline const engine::Name kStartTheGame{"start_the_game"};
    static inline const engine::Name& kPlayBellSound = LevelMessages::PlayBellSound;
    static constexpr const char* kInputManagerTemplate = "InputManager";
    // Reached by name on the HUD and the fighter; neither has to be there.
    static inline const engine::Name& kShowBanner = IngameGui::Op::Show_Banner;
    static inline const engine::Name& kHideBanner = IngameGui::Op::Hide_Banner;
    static inline const engine::Name& kInterstitial = IngameGui::Op::show_ad_without_date_checker;
    static inline const engine::Name kSwitchControls{"Switch_COntrols"};

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(DoStarterAwakeThings);
        KE_NAME(DoStarterTabToPlayThings);
    };
    static void bindOperations(engine::Operations<game_starter>& ops);

    bool IsGameStarted = false;
    int spawnedFighter = 0;                         // the fighter number the level was built with
    engine::Ref<engine::AudioSource> InGameVocals;  // plays the bell
    engine::AudioClipPtr BellSound;
    engine::ObjectRef FightingControls;
    engine::ObjectRef SwordControls;
    engine::ObjectRef BaseBallBatControls;
    engine::ObjectRef ShootingControls;
    engine::ObjectRef CutScene;
    bool Is_CutScene = false;  // the intro plays on level 1 only
    engine::ObjectRef EnemyWaveSystem;
    engine::ObjectRef JoyStick;
    engine::ObjectRef Joy_Stick;  // carries the Joy_Stick_Handler
    engine::ObjectRef vocals_sound;
    engine::ObjectRef camera_obj;
    engine::ObjectRef level_start_panel;
    engine::ObjectRef ingame_panel;
    std::vector<std::string> PlayerPrefab;  // fighter templates by fighter number; 0 unused
    std::vector<std::string> levels;        // scenery templates
    engine::ObjectRef info;                 // the first level's instructions panel

    void awake() override;
    void start() override;

    void start_the_game();
    void DoStarterAwakeThings();
    void DoStarterTabToPlayThings();
    void PlayBellSound();

    // Which entry of `levels` a level number builds: 0-3 their own, 21 the last, any other
    // the second. -1 when there is no such entry.
    static int sceneryIndexFor(int levelNumber, std::size_t sceneryCount);

    engine::SceneObject* spawnedPlayer() const { return player.get(); }
    engine::SceneObject* spawnedScenery() const { return scenery.get(); }

  private:
    bool playsCutScene() const;
    void setJoystickInput(bool on);
    void handWinCameraTo(engine::SceneObject* fighter);
    void handMagicKickCloseUpTo(engine::SceneObject* fighter);

    bool once_called = false;
    bool info_shown = false;       // this level put the instructions up
    engine::ObjectRef gui_script;  // the HUD, tagged "ingamegui"
    engine::ObjectRef player;
    engine::ObjectRef scenery;
};
