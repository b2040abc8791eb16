#pragma once
// Fades and locks a whole branch of an interface at once: its alpha multiplies the colour of
// every widget below it, `interactable` = false makes every button, slider and toggle below
// ignore presses, and `blocksRaycasts` = false lets touches fall through the whole branch.
// Groups nest: alphas multiply, and either switch off anywhere above turns the branch off,
// unless a group sets ignoreParentGroups.
#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
    KE_COMPONENT(CanvasGroup, Component)
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// What the groups above an object (and its own) add up to.
struct UiGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// The state one level down: the parent's state with the object's own groups applied.
UiGroupState applyGroups(const UiGroupState& parent, const SceneObject& object);
// The state of an object, walking up to the root.
UiGroupState groupStateOf(const SceneObject& object);

}  // namespace engine
