/*
 * Validates frame-rate wishes and reaches a world's Application service to request or query a
 * quit.
 */
#include "engine/core/Application.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

bool Application::setTargetFrameRate(int framesPerSecond) {
    // This comes before the range test, so 0 or -5 becomes 60 and is accepted, while 10 or 300 is
    // refused.
    if (framesPerSecond <= 0) framesPerSecond = kPlatformFrameRate;
    if (framesPerSecond < kLowestFrameRate || framesPerSecond > kHighestFrameRate) {
        Log::warning("frame-rate target " + std::to_string(framesPerSecond) +
                     " is out of range; keeping " + std::to_string(targetFrameRate_));
        return false;
    }
    targetFrameRate_ = framesPerSecond;
    return true;
}

void quitApplication(World& world) {
    Log::info("application quit requested");
    world.system<Application>().quit();
}

bool quitRequested(World& world) {
    // A null service reads as no quit requested.
    const Application* app = world.service<Application>();
    return app && app->quitRequested();
}

Application& application(World& world) {
    return world.system<Application>();
}

}  // namespace engine
