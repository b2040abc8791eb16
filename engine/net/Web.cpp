/*
 * Puts one queue of numbered calls in front of a replaceable client. A call's callback stays in
 * calls_ until finish() removes it, whether the result comes from the client or from answered_,
 * where refusals and cancellations wait for the next poll. The awaitable forms wrap the callback
 * form with shared state.
 */
#include "engine/net/Web.h"

#include "engine/core/Log.h"
#include "engine/net/HeadlessLinkOpener.h"
#include "engine/net/OfflineWebClient.h"
#include "engine/net/WebUrl.h"

namespace engine {

Web::Web(World&)
    : client_(std::make_unique<OfflineWebClient>()),
      links_(std::make_unique<HeadlessLinkOpener>()) {}

Web::~Web() = default;

void Web::setClient(std::unique_ptr<WebClient> client) {
    if (!client) client = std::make_unique<OfflineWebClient>();
    // The old client never answers again; its callers still get an answer.
    for (auto& [call, done] : calls_) {
        // Queued, not called here, so no callback runs inside setClient(). The entries stay in
        // calls_ until poll() reaches them.
        answered_.emplace_back(call, WebResult::failure("cancelled (network client replaced)"));
    }
    if (polling_) {
        // A callback may replace the client whose poll() is still on the stack; it must outlive
        // that call.
        retired_.push_back(std::move(client_));
    }
    client_ = std::move(client);
}

void Web::setLinkOpener(std::unique_ptr<LinkOpener> opener) {
    links_ = opener ? std::move(opener) : std::make_unique<HeadlessLinkOpener>();
}

void Web::get(WebRequest request, WebClient::Done done) {
    const std::uint64_t call = nextCall_++;
    calls_.emplace(call, std::move(done));
    const std::string problem = webRequestProblem(request);
    if (!problem.empty()) {
        Log::warning("web request refused: " + problem + ": " + printableUrl(request.url));
        answered_.emplace_back(call, WebResult::failure(problem));
        return;
    }
    // The client gets only the call number, so a late or second answer finds no entry and is
    // dropped.
    client_->get(request, [this, call](WebResult result) { finish(call, std::move(result)); });
}

WebAwaiter Web::get(const WebRequest& request) {
    auto answer = std::make_shared<WebAnswer>();
    get(request, [answer](WebResult result) {
        answer->result = std::move(result);
        answer->done = true;
    });
    return WebAwaiter(std::move(answer));
}

WebAwaiter Web::get(std::string url) {
    WebRequest request;
    request.url = std::move(url);
    return get(request);
}

WebAwaiter Web::getPicture(std::string url) {
    WebRequest request;
    request.url = std::move(url);
    request.wantPicture = true;
    return get(request);
}

void Web::finish(std::uint64_t call, WebResult result) {
    auto it = calls_.find(call);
    if (it == calls_.end()) return;  // already answered as cancelled
    // Taken out before it runs, so the callback may start requests or replace the client without
    // meeting its own entry.
    WebClient::Done done = std::move(it->second);
    calls_.erase(it);
    if (done) done(std::move(result));
}

void Web::poll() {
    // A callback that calls poll() returns here at once.
    if (polling_) return;
    polling_ = true;
    std::vector<std::pair<std::uint64_t, WebResult>> due;
    // Refusals queued by callbacks during this pass go into the emptied list and wait for the next
    // poll.
    due.swap(answered_);
    for (auto& [call, result] : due)
        finish(call, std::move(result));
    client_->poll();
    polling_ = false;
    retired_.clear();
}

}  // namespace engine
