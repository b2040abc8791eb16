#pragma once
// The engine's way to the network. A client may work on other threads, but it hands every
// finished request back only from poll(), which the game calls on its main thread once a
// frame; `done` therefore never runs anywhere else, and never inside get() itself.
#include <cstddef>
#include <functional>

#include "engine/net/WebRequest.h"
#include "engine/net/WebResult.h"

namespace engine {

class WebClient {
  public:
    using Done = std::function<void(WebResult)>;

    virtual ~WebClient() = default;
    virtual void get(const WebRequest& request, Done done) = 0;
    // Runs the callbacks of every request that has finished since the last poll.
    virtual void poll() = 0;
    // Requests asked for and not yet handed back.
    virtual std::size_t pending() const = 0;
    // Whether the device has any network connection at all (not that a server answers).
    virtual bool networkReachable() const = 0;
};

}  // namespace engine
