/*
 * Keeps callbacks until poll() and fails them there.
 */
#include "engine/net/OfflineWebClient.h"

namespace engine {

void OfflineWebClient::get(const WebRequest&, Done done) {
    waiting_.push_back(std::move(done));
}

void OfflineWebClient::poll() {
    std::vector<Done> due;
    // A callback may call get(); the swap leaves such new entries for the next poll.
    due.swap(waiting_);
    for (Done& done : due) {
        if (done) done(WebResult::failure("offline"));
    }
}

}  // namespace engine
