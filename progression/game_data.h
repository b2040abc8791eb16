#pragma once
// The one selection record of the run: created on first use, survives every scene load.
// The chosen fighter, weapon and unlocked levels live in the store; the level about to be
// played lives only here.
#include "engine/core/Component.h"

class game_data : public engine::Component {
    KE_COMPONENT(game_data, engine::Component)

  public:
    static game_data& Instance();

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(set_ist_character_no);
        KE_NAME(set_ist_weapon_no);
        KE_NAME(set_level_no);
    };
    static void bindOperations(engine::Operations<game_data>& ops);

    // A stored fighter or weapon the game does not have, or an unlocked level below the first,
    // is logged and read as the first one; the store keeps what it holds.
    int get_ist_character_no();
    void set_ist_character_no(int n);
    int get_ist_weapon_no();
    void set_ist_weapon_no(int n);
    // The highest unlocked level, not the field level_no.
    int get_level_no();
    void set_level_no(int n);

    int level_no = 1;  // the level chosen for the next play
};
