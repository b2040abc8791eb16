/*
 * Builds the platform's opener command for a link, hands it to the stored launcher and logs the
 * outcome.
 */
#include "platform/net/DesktopLinkOpener.h"

#include "engine/core/Log.h"
#include "platform/net/ProcessSpawn.h"

namespace platform {

DesktopLinkOpener::DesktopLinkOpener() : launcher_(&spawnDetached) {}

DesktopLinkOpener::DesktopLinkOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

std::vector<std::string> DesktopLinkOpener::browserCommand(const std::string& url) {
#if defined(__APPLE__)
    return {"open", url};
#else
    return {"xdg-open", url};
#endif
}

bool DesktopLinkOpener::launch(const std::string& url) {
    std::string error;
    // An empty launcher leaves the error blank, which the log line words as "no browser launcher".
    // Success means the launcher reported a start, not that a page appeared.
    if (!launcher_ || !launcher_(browserCommand(url), error)) {
        engine::Log::error("could not open link " + url + ": " +
                           (error.empty() ? "no browser launcher" : error));
        return false;
    }
    engine::Log::info("link opened: " + url);
    return true;
}

}  // namespace platform
