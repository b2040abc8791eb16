/*
 * Shows or hides the power button by asking offered() anew each frame, using the camera's parent
 * and the starting wall that start() looked up once.
 */
#include "level/ExtraPowerButtonHandler.h"

#include "arena/IEnemyUnit.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "level/Allow_Power_Punch.h"
#include "level/PowerRoom.h"

void ExtraPowerButtonHandler::start() {
    Player = world().findWithTag("Player");
    if (engine::SceneObject* camera = world().findWithTag(engine::Camera::kMainCameraTag))
        cam = camera->parent();
    Colliders.clear();
    for (engine::SceneObject* wall : world().findAllWithTag(powerroom::kWallTag)) {
        Colliders.emplace_back(wall);
        if (wall->name() == powerroom::kStartWallName) Start_Collider = wall;
    }
    enemies_.reserve(16);
}

bool ExtraPowerButtonHandler::offered() {
    if (!Player) Player = world().findWithTag("Player");
    world().findAllWithTag("Enemy", enemies_);
    // Exactly one, so front() below has an element. The count goes by tag alone, so a dead enemy
    // still tagged beside a living one keeps the button hidden.
    if (enemies_.size() != 1) return false;
    const IEnemyUnit* enemy = enemies_.front()->getComponent<IEnemyUnit>();
    return enemy && !enemy->isDeadUnit() &&
           powerroom::hasRoom(Player.get(), cam.get(), Start_Collider.get()) &&
           enemy->meshVisible();
}

void ExtraPowerButtonHandler::update() {
    Allow_Power_Punch::showButton(object(), Text, offered());
}
