#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void quitApplication(World& world) {
    Log::info("application quit requested");
    world.system<Application>().quit();
}

bool quitRequested(World& world) {
    const Application* app = world.service<Application>();
    return app && app->quitRequested();
}

}  // namespace engine
