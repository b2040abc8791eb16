#pragma once
// The fade overlay that closes the intro cut-scene. Its own animation calls DOStarterThings
// at full black (the level is built and play starts behind it) and OFFADER at its end.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/script/Name.h"

class game_starter;

class FaderController : public engine::Component {
    KE_COMPONENT(FaderController, engine::Component)

  public:
    static inline const engine::Name kStarterThings{"DOStarterThings"};
    static inline const engine::Name kOffFader{"OFFADER"};

    static void bindOperations(engine::Operations<FaderController>& ops);

    engine::ObjectRef Camera_OBJ;
    engine::Ref<game_starter> _GameStarter;
    engine::ObjectRef CutSCene;
    engine::ObjectRef ingAMEpANEL;
    engine::ObjectRef JoyStick;
    engine::ObjectRef EnemyWaveSystem;

    void DOStarterThings();
    void OFFADER();
};
