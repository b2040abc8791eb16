#pragma once
// The air-strike plane: it comes in low behind the fighter, flies over it along the street
// and, on its first move, calls the strike on every soldier of the scene one after another.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class air_strike_movement : public engine::Component {
    KE_COMPONENT(air_strike_movement, engine::Component)

  public:
    struct Op {
        KE_NAME(make_runable);
    };
    // What the plane asks of the scene; no component of the game answers these.
    struct Sends {
        KE_NAME(play_request_air_support);
        KE_NAME(die_with_air_strike);
    };
    static void bindOperations(engine::Operations<air_strike_movement>& ops);

    void start() override;
    void update() override;
    void make_runable() { can_move = true; }

    static constexpr float kSpeed = 120.0f;
    static constexpr float kBehind = 50.0f;
    static constexpr float kBeyond = 150.0f;
    static constexpr float kLifetime = 8.0f;

  private:
    engine::Routine strike();

    engine::Ref<engine::SceneObject> player_trans;
    glm::vec3 start_pos{0.0f};
    glm::vec3 final_pos{0.0f};
    bool can_move = false;
    bool call_destruction = false;
};
