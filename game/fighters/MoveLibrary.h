#pragma once
// The fighters' moves as poses over time: every attack a record may name by its trigger. A
// move is written in fractions of its length, so one move serves a quick boxer and a heavy
// brawler alike: the clip takes the length of the record that plays it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/fighters/Pose.h"

struct MoveShape {
    std::vector<PoseKey> keys;
    // Where the blows land, as fractions of the length; the hit test runs there.
    std::vector<float> contacts;
    // Where the wind-up whooshes.
    float swing = 0.2f;
    // Ground covered forward by the move itself (root motion), in metres.
    float travel = 0.0f;
};

// Every move name, sorted.
const std::vector<std::string>& knownMoveNames();
// The move in a fighter's style; nothing for an unknown name.
std::optional<MoveShape> buildMove(std::string_view name, FightStyle style);
