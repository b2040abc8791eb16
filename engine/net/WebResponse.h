#pragma once
// The one place that turns a server's answer into a WebResult, so every client agrees on
// what counts as success.
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/net/WebResult.h"

namespace engine {

// A complete answer: status and body (already within the request's size limit).
WebResult resultFromResponse(const WebRequest& request, int status, std::string body);

}  // namespace engine
