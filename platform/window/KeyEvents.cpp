/*
 * Builds an SDL keyboard event from a key's name and pushes it onto SDL's queue, giving up before
 * the push when the name has no scancode.
 */
#include "platform/window/KeyEvents.h"

#include <SDL.h>

namespace platform {

bool pushKeyEvent(const std::string& keyName, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_GetScancodeFromName(keyName.c_str());
    if (e.key.keysym.scancode == SDL_SCANCODE_UNKNOWN) return false;
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
    SDL_PushEvent(&e);
    return true;
}

}  // namespace platform
