/*
 * Passes a link on to the web system; `what` only names it in the warning and must not be null
 * there.
 */
#include "menus/MenuLinks.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Web.h"

void openMenuLink(engine::World& world, const std::string& url, const char* what) {
    if (url.empty()) {
        engine::Log::warning(std::string("menu: no ") + what + " link to open");
        return;
    }
    world.system<engine::Web>().openLink(url);
}
