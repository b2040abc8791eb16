/*
 * Pairs each GET with its callback through a numeric id: the callback stays in a map here, and
 * only the id and the request go to the worker. A request that cannot be sent is answered from a
 * local list, so its callback too runs in poll() and not inside get().
 */
#include "platform/net/CurlWebClient.h"

#include "platform/net/CurlWorker.h"
#include "platform/net/NetworkReachability.h"

namespace platform {

CurlWebClient::CurlWebClient() : worker_(std::make_unique<CurlWorker>()) {}

CurlWebClient::~CurlWebClient() {
    // The worker goes first so no result can arrive for a callback being destroyed.
    worker_.reset();
}

void CurlWebClient::get(const engine::WebRequest& request, Done done) {
    const std::uint64_t id = nextId_++;
    callbacks_.emplace(id, std::move(done));
    const std::string problem = engine::webRequestProblem(request);
    if (!problem.empty()) {
        refused_.emplace_back(id, engine::WebResult::failure(problem));
    } else if (!worker_->running()) {
        refused_.emplace_back(id, engine::WebResult::failure("network unavailable (curl)"));
    } else {
        worker_->submit(id, request);
    }
}

bool CurlWebClient::networkReachable() const {
    return hasNetworkConnection();
}

void CurlWebClient::poll() {
    std::vector<std::pair<std::uint64_t, engine::WebResult>> due;
    due.swap(refused_);
    for (auto& finished : worker_->takeFinished())
        due.push_back(std::move(finished));
    for (auto& [id, result] : due) {
        auto it = callbacks_.find(id);
        if (it == callbacks_.end()) continue;
        // Taken out of the map before the call, so a callback may call get() itself: a new refusal
        // lands in refused_, not in the list being walked.
        Done done = std::move(it->second);
        callbacks_.erase(it);
        if (done) done(std::move(result));
    }
}

}  // namespace platform
