#pragma once
// The client of a build or a run without network: every request fails with "offline".
#include <utility>
#include <vector>

#include "engine/net/WebClient.h"

namespace engine {

class OfflineWebClient : public WebClient {
  public:
    void get(const WebRequest& request, Done done) override;
    void poll() override;
    std::size_t pending() const override { return waiting_.size(); }
    bool networkReachable() const override { return false; }

  private:
    std::vector<Done> waiting_;
};

}  // namespace engine
