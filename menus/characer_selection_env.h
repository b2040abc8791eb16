#pragma once
// The selection stage's 3D fighters: only the one on show is out, the others put away.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class characer_selection_env : public engine::Component {
    KE_COMPONENT(characer_selection_env, engine::Component)

  public:
    struct Op {
        KE_NAME(make_charater_on);
        KE_NAME(make_allcharater_off);
    };
    // The tag the main menu finds the stage's fighters by to put them all away.
    static constexpr const char* kFighterTag = "characters";
    static void bindOperations(engine::Operations<characer_selection_env>& ops);

    std::vector<engine::ObjectRef> characters;  // by fighter number; 0 unused

    void make_charater_on(int id);
    void make_allcharater_off();
};
