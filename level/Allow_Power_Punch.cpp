/*
 * Shows or hides a power button each frame by asking powerroom::hasRoom about the fighter, the
 * camera rig and the start wall, whose references start() gathers.
 */
#include "level/Allow_Power_Punch.h"

#include "combat/UIButton.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/PowerRoom.h"

namespace {

// Null when there is no main camera or when the camera has no parent.
engine::SceneObject* cameraRigOf(engine::World& world) {
    engine::SceneObject* camera = world.findWithTag(engine::Camera::kMainCameraTag);
    return camera ? camera->parent() : nullptr;
}

}  // namespace

void Allow_Power_Punch::showButton(engine::SceneObject& button, const engine::ObjectRef& text,
                                   bool on) {
    // Update comes through here each frame, so a part is written to only when its state differs,
    // and a missing part is skipped.
    if (auto* b = button.getComponent<engine::Button>(); b && b->enabled() != on) b->setEnabled(on);
    if (auto* b = button.getComponent<UIButton>(); b && b->enabled() != on) b->setEnabled(on);
    if (auto* image = button.getComponent<engine::Image>(); image && image->enabled() != on)
        image->setEnabled(on);
    if (text && text->activeSelf() != on) text->setActive(on);
}

void Allow_Power_Punch::start() {
    Player = world().findWithTag("Player");
    cam = cameraRigOf(world());
    Colliders.clear();
    for (engine::SceneObject* wall : world().findAllWithTag(powerroom::kWallTag)) {
        Colliders.emplace_back(wall);
        if (wall->name() == powerroom::kStartWallName) Start_Collider = wall;
    }
}

void Allow_Power_Punch::update() {
    // Only the fighter is looked up again; the rig and walls stay as start() found them.
    if (!Player) Player = world().findWithTag("Player");
    showButton(object(), Text, powerroom::hasRoom(Player.get(), cam.get(), Start_Collider.get()));
}
