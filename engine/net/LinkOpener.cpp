/*
 * Screens an address with webUrlProblem and gives only accepted ones to the subclass's launch().
 */
#include "engine/net/LinkOpener.h"

#include "engine/core/Log.h"
#include "engine/net/WebUrl.h"

namespace engine {

bool LinkOpener::open(std::string_view url) {
    const std::string problem = webUrlProblem(url);
    if (!problem.empty()) {
        // Refused text may hold control characters, hence printableUrl.
        Log::warning("link not opened: " + problem + ": " + printableUrl(url));
        return false;
    }
    return launch(std::string(url));
}

}  // namespace engine
