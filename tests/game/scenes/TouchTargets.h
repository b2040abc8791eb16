#pragma once
// Every touch target of a scene's interface as a thumb meets it: each button's name and the
// rectangle it covers on screen.
#include <string>
#include <vector>

#include "combat/UIButton.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

struct TouchTarget {
    std::string name;
    engine::UiRect rect;
};

inline std::vector<TouchTarget> touchTargets(engine::World& world) {
    std::vector<TouchTarget> targets;
    auto add = [&](engine::Component* c) {
        const engine::SceneObject& o = c->object();
        if (auto* r = o.getComponent<engine::RectTransform>())
            targets.push_back({o.name(), r->screenRect()});
    };
    for (auto* b : world.findObjectsOfType<UIButton>())
        add(b);
    for (auto* b : world.findObjectsOfType<engine::Button>())
        add(b);
    return targets;
}
