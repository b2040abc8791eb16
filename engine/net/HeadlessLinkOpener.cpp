/*
 * Records links in place of opening them and reports each one as handed on.
 */
#include "engine/net/HeadlessLinkOpener.h"

#include "engine/core/Log.h"

namespace engine {

bool HeadlessLinkOpener::launch(const std::string& url) {
    Log::info("link opened (no browser): " + url);
    opened_.push_back(url);
    return true;
}

}  // namespace engine
