// The game's display wishes applied to the window (see WindowApp::followDisplayWishes).
#include <SDL.h>

#include "engine/core/Application.h"
#include "platform/window/WindowApp.h"

namespace platform {
namespace {

// SDL's names for the orientations a phone may hold the picture in.
const char* orientationHint(engine::ScreenOrientation orientation) {
    switch (orientation) {
        case engine::ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case engine::ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
        case engine::ScreenOrientation::Portrait:
            return "Portrait";
        case engine::ScreenOrientation::AutoRotation:
            break;
    }
    return "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown";
}

}  // namespace

void WindowApp::followDisplayWishes(const engine::Application& wishes) {
    if (paced_) frameRate_ = wishes.targetFrameRate();
    const int awake = wishes.screenNeverSleeps() ? 1 : 0;
    if (awake != keptAwake_) {
        setKeepAwake(awake == 1);
        keptAwake_ = awake;
    }
    const int orientation = static_cast<int>(wishes.orientation());
    if (orientation != orientation_) {
        // Desktop windows ignore it; on a phone it holds the picture the way the game is played.
        SDL_SetHint(SDL_HINT_ORIENTATIONS, orientationHint(wishes.orientation()));
        orientation_ = orientation;
    }
}

}  // namespace platform
