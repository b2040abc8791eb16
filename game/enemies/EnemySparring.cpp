/*
 * Sends a new group of enemies at the player on request and gives each group its own referee. A
 * request comes as an input manager action, as a key polled in update, or as a click on the button
 * that addEnemySparring builds; all three end in SpawnEnemies. The action listener lives only
 * while the component is enabled.
 */
#include "game/enemies/EnemySparring.h"

#include <algorithm>

#include "engine/core/InputState.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/enemies/EnemyFight.h"
#include "game/enemies/EnemyTemplates.h"
#include "localization/TextBinding.h"

void EnemySparring::onEnable() {
    InputManager::onInputEvent.add(
        this, [this](const std::string& action, BUTTONSTATE state) { onAction(action, state); });
}

void EnemySparring::onDisable() {
    InputManager::onInputEvent.remove(this);
}

void EnemySparring::update() {
    // An empty key turns polling off. The last test keeps one press from sending two groups, once
    // from here and once through onAction.
    if (!key.empty() && world().input().keyDown(key) && !inputManagerReadsTheKey()) SpawnEnemies();
}

bool EnemySparring::inputManagerReadsTheKey() const {
    const auto* manager = world().findObjectOfType<InputManager>();
    // Key bindings count only while the manager is in keyboard mode; in other modes the key is
    // still read here.
    if (!manager || manager->inputType != INPUTTYPE::KEYBOARD) return false;
    for (const InputControl& c : manager->keyBoardControls) {
        if (c.Action == kSpawnEnemiesAction && c.key == key) return true;
    }
    return false;
}

void EnemySparring::onAction(const std::string& action, BUTTONSTATE state) {
    // Reacts to the press alone, so other states of the same action send nothing more.
    if (action == kSpawnEnemiesAction && state == BUTTONSTATE::PRESS) SpawnEnemies();
}

void EnemySparring::SetGroupSize(int count) {
    // A count of 0 becomes 1 and 40 becomes 12. Twelve is also the number of formation spots in
    // groupSpot, so a group sized here needs no ranks behind it.
    groupSize = std::clamp(count, 1, kMaxGroupSize);
}

void EnemySparring::SpawnEnemies() {
    engine::SceneObject* player = world().findWithTag("Player");
    if (!player) return;
    // One knife or stone still lying about is enough to hold back the whole new set, so repeated
    // requests do not litter the street.
    const bool armed = world().findWithTag("Knife") || world().findWithTag("Stone");
    const glm::vec3 at = player->transform().position();
    std::vector<engine::SceneObject*> group = spawnEnemyGroup(world(), groupSize, at);
    if (!armed) placePickups(world(), at);
    auto* referee = world().createObject("EnemyFight")->addComponent<EnemyFightReferee>();
    referee->player = player;
    referee->watch(std::move(group));
    // Only the newest referee is kept here. Earlier groups are not cleared, and their referees go
    // on judging their own fights.
    lastFight_ = referee;
    ++groupsSent_;
}

EnemySparring* addEnemySparring(engine::World& world) {
    engine::SceneObject* corner = world.createObject("EnemySparring");
    auto* sparring = corner->addComponent<EnemySparring>();

    engine::SceneObject* canvas = engine::createCanvas(world, "SparringCanvas", 5);
    engine::SceneObject* button = engine::createWidget(world, "SpawnEnemiesButton", canvas);
    // Top centre: the corners hold the fighter's bar and the pause button.
    engine::layOut(*button, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -24}, {190, 64});
    button->addComponent<engine::Image>()->color = {0.55f, 0.1f, 0.08f, 0.85f};
    // The click names an operation on the corner object, so it depends on the binding in
    // bindOperations.
    button->addComponent<engine::Button>()->onClick.bind(corner, EnemySparring::Op::SpawnEnemies);
    engine::SceneObject* text = engine::createWidget(world, "Label", button);
    text->getComponent<engine::RectTransform>()->stretchToParent();
    auto* label = text->addComponent<engine::Label>();
    label->text = "Enemies (E)";
    label->fontSize = 26;
    label->alignment = engine::TextAlignment::MiddleCenter;
    label->color = {1.0f, 0.95f, 0.9f, 1.0f};
    // The label covers the whole button, so it must let clicks through to it.
    label->raycastTarget = false;
    bindKeyText(*label);
    return sparring;
}

void EnemySparring::bindOperations(engine::Operations<EnemySparring>& ops) {
    ops.bind<&EnemySparring::SpawnEnemies>(Op::SpawnEnemies);
    ops.bind<&EnemySparring::SetGroupSize>(Op::SetGroupSize);
    ops.field<&EnemySparring::groupsSent_>("groupsSent");
}
