#pragma once
// What the game's scenario verbs share: a check that fails the scenario's line with its reason.
#include <string>

#include "engine/scenario/Scenario.h"

inline void require(bool done, const std::string& what) {
    if (!done) throw engine::CheckFailed(what);
}
