/*
 * Checks the address first, then the limits, and returns only the first problem found.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/WebUrl.h"

namespace engine {

std::string webRequestProblem(const WebRequest& request) {
    if (std::string problem = webUrlProblem(request.url); !problem.empty()) return problem;
    if (request.connectTimeoutMs <= 0) return "invalid request: connect timeout must be positive";
    if (request.totalTimeoutMs <= 0) return "invalid request: total timeout must be positive";
    // Zero passes here, unlike for the timeouts, because it is a usable limit.
    if (request.maxRedirects < 0) return "invalid request: redirect limit must not be negative";
    return {};
}

}  // namespace engine
