#pragma once
// The level controller, on the HUD object tagged "ingamegui". It keeps the level's class-wide
// flags and ends the level: once the wave system reports every wave done and no object tagged
// "Enemy" remains, it fades to black and tells the HUD the level was won; the fighter's death
// reports a loss through the same call.
#include "arena/LevelMessages.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Fade_Manager_F;

class GameManager : public engine::Component {
    KE_COMPONENT(GameManager, engine::Component)

  public:
    // Messages this controller sends and the operations it is reached by.
    static inline const engine::Name kGameEnded{"game_ended"};
    static inline const engine::Name kMakeControlsFalse{"make_controls_false"};
    static constexpr const char* kHudTag = "ingamegui";
    static constexpr const char* kEnemyTag = "Enemy";
    static constexpr float kWinFadeSeconds = 1.0f;

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        static inline const engine::Name& game_lost_called = LevelMessages::game_lost_called;
        KE_NAME(g_w_c);  // the win, once the fade has darkened the screen
        KE_NAME(game_win_called);
        KE_NAME(call_game_end);
    };
    static void bindOperations(engine::Operations<GameManager>& ops);

    // The level's flags, shared by the wave system, the fighter and the HUD. Reset when a
    // controller wakes and again when it starts.
    static inline bool is_game_ended = false;
    static inline int total_enemies_killed = 0;  // kills of this level
    static inline bool waves_completed = false;
    static void resetLevelFlags();

    engine::Ref<Fade_Manager_F> fade_image;  // the full-screen fade
    engine::ObjectRef GameStarter;           // carries game_starter

    void awake() override;
    void start() override;
    void update() override;

    void game_lost_called();
    void g_w_c();
    void game_win_called();
    void call_game_end();

    bool result() const { return is_game_status; }

  private:
    bool is_game_status = false;  // true for a win, false for a loss
};
