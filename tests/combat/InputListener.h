#pragma once
// Records what the two input events carried, and makes sure no test leaves a listener or a
// held defend flag behind for the next one.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "combat/InputManager.h"

struct ActionSeen {
    std::string action;
    BUTTONSTATE state;
    bool operator==(const ActionSeen&) const = default;
};

struct DirectionSeen {
    glm::vec2 dir;
    bool doubleTap;
};

class InputListener {
  public:
    InputListener() {
        InputManager::onInputEvent.add(this, [this](const std::string& a, BUTTONSTATE s) {
            actions.push_back({a, s});
        });
        InputManager::onDirectionInputEvent.add(this, [this](glm::vec2 d, bool tap) {
            directions.push_back({d, tap});
        });
    }
    ~InputListener() {
        InputManager::onInputEvent.remove(this);
        InputManager::onDirectionInputEvent.remove(this);
        InputManager::defendKeyDown = false;
    }
    InputListener(const InputListener&) = delete;
    InputListener& operator=(const InputListener&) = delete;

    void clear() {
        actions.clear();
        directions.clear();
    }

    std::vector<ActionSeen> actions;
    std::vector<DirectionSeen> directions;
};
