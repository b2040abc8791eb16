/*
 * Flies a plane in a straight line over the player and messages the soldiers on the way. start()
 * fixes both ends of the path and asks for make_runable 1.5 seconds later; update() waits for that
 * flag, then moves the plane and launches strike() once.
 */
#include "level/air_strike_movement.h"

#include <glm/geometric.hpp>

#include "engine/core/World.h"

void air_strike_movement::bindOperations(engine::Operations<air_strike_movement>& ops) {
    ops.bind<&air_strike_movement::make_runable>(Op::make_runable);
}

void air_strike_movement::start() {
    if (engine::SceneObject* player = world().findWithTag("Player")) {
        player_trans = player;
        // World forward, seen from the plane's own turn.
        const glm::vec3 f = glm::inverse(transform().rotation()) * glm::vec3(0, 0, 1);
        const glm::vec3 at = player->transform().position();
        // The path is 50 + 150 = 200 units, about 1.7 s at speed 120, which fits in the lifetime
        // even after the 1.5 s wait.
        start_pos = at - f * kBehind;
        final_pos = at + f * kBeyond;
        transform().setPosition(start_pos);
        transform().lookAt(at);
        if (engine::SceneObject* voice = world().findWithTag("interactive_sound"))
            voice->sendMessage(Sends::play_request_air_support);
        invoke(Op::make_runable, 1.5f);
    }
    // Also reached without a player, so a plane that never flies is removed too.
    world().destroy(&object(), kLifetime);
}

void air_strike_movement::update() {
    if (!can_move || !player_trans) return;
    const glm::vec3 here = transform().position();
    const glm::vec3 gap = final_pos - here;
    const float step = kSpeed * world().time().deltaTime;
    const float distance = glm::length(gap);
    // The last step lands exactly on the end point, and a zero gap is not divided by.
    transform().setPosition(distance <= step ? final_pos : here + gap / distance * step);
    if (!call_destruction) {
        call_destruction = true;
        startRoutine("strike", strike());
    }
}

engine::Routine air_strike_movement::strike() {
    std::vector<engine::ObjectRef> soldiers;
    for (engine::SceneObject* s : world().findAllWithTag("enemy_soldier"))
        soldiers.emplace_back(s);
    // Soldiers may vanish during the waits, so each reference is tested when its turn comes.
    for (engine::ObjectRef& s : soldiers) {
        if (s) s->sendMessage(Sends::die_with_air_strike);
        co_await engine::waitSeconds(0.1f);
    }
}
