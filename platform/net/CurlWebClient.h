#pragma once
// The desktop network: GETs run on a curl worker thread and their results are handed back
// in poll() on the main thread. Destroying the client stops the worker at once; callbacks
// of requests still running are dropped without being called.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/net/WebClient.h"

namespace platform {

class CurlWorker;

class CurlWebClient : public engine::WebClient {
  public:
    CurlWebClient();
    ~CurlWebClient() override;

    void get(const engine::WebRequest& request, Done done) override;
    void poll() override;
    std::size_t pending() const override { return callbacks_.size(); }
    bool networkReachable() const override;

  private:
    std::unique_ptr<CurlWorker> worker_;
    // Main thread only: the worker never sees a callback.
    std::map<std::uint64_t, Done> callbacks_;
    std::vector<std::pair<std::uint64_t, engine::WebResult>> refused_;
    std::uint64_t nextId_ = 1;
};

}  // namespace platform
