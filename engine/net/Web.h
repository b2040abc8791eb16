#pragma once
// The world's web service: GET requests and opening links.
//
//   auto& web = world.system<engine::Web>();
//   WebResult page = co_await web.get("https://example.com/list.html");  // inside a Routine
//   WebResult pic = co_await web.getPicture(url);                        // RGBA in pic.picture
//   web.get(request, [](WebResult r) { ... });                           // callback form
//
// Answers are handed back during the input phase of a later frame, on the main thread, and
// never from inside get(). Only http and https addresses are fetched, within positive time
// limits; anything else fails without touching the network. Until a platform client is set,
// every request fails with "offline" and links are only logged.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/net/LinkOpener.h"
#include "engine/net/WebAwaiter.h"
#include "engine/net/WebClient.h"

namespace engine {

class World;

class Web : public Subsystem {
  public:
    explicit Web(World& world);
    ~Web() override;
    Web(const Web&) = delete;
    Web& operator=(const Web&) = delete;

    // Requests still waiting on the old client fail with "cancelled" at the next poll.
    void setClient(std::unique_ptr<WebClient> client);
    WebClient& client() { return *client_; }

    void get(WebRequest request, WebClient::Done done);
    // The request starts here; co_await the result (dropping it would lose the answer).
    [[nodiscard]] WebAwaiter get(const WebRequest& request);
    [[nodiscard]] WebAwaiter get(std::string url);
    [[nodiscard]] WebAwaiter getPicture(std::string url);

    std::size_t pending() const { return calls_.size(); }
    bool networkReachable() const { return client_->networkReachable(); }
    // Hands back finished requests; the frame loop calls it every frame.
    void poll();

    bool openLink(std::string_view url) { return links_->open(url); }
    void setLinkOpener(std::unique_ptr<LinkOpener> opener);
    LinkOpener& linkOpener() { return *links_; }

    void input() override { poll(); }

  private:
    void finish(std::uint64_t call, WebResult result);

    std::unique_ptr<WebClient> client_;
    std::vector<std::unique_ptr<WebClient>> retired_;  // replaced during a poll
    std::unique_ptr<LinkOpener> links_;
    std::map<std::uint64_t, WebClient::Done> calls_;             // asked for, not yet answered
    std::vector<std::pair<std::uint64_t, WebResult>> answered_;  // due at the next poll
    std::uint64_t nextCall_ = 1;
    bool polling_ = false;
};

}  // namespace engine
