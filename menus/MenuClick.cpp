/*
 * Looks up the main camera on every click, so a change of camera is followed.
 */
#include "menus/MenuClick.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "sound/playFX.h"

void playMenuClick(engine::World& world) {
    if (engine::Camera* camera = engine::Camera::main(world))
        camera->object().sendMessage(playFX::Op::Click);
}
