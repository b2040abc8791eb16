/*
 * Answers web requests from scripts set up in advance, without a network. get() looks up the URL,
 * works out the result at once and parks it with its callback; poll() counts the waiting requests
 * down and delivers those that are due. A script changed after get() therefore doesn't affect that
 * request, and callbacks run only inside poll().
 */
#include "engine/net/FakeWebClient.h"

#include <algorithm>

#include "engine/net/WebResponse.h"

namespace engine {

// A URL has one script, so a new one of any kind replaces it. It stays after use and answers
// repeated requests until forget().
void FakeWebClient::answer(const std::string& url, int status, std::string body, int delayPolls) {
    Script s;
    s.kind = Script::Kind::Response;
    s.status = status;
    s.body = std::move(body);
    s.delayPolls = delayPolls;
    scripts_[url] = std::move(s);
}

void FakeWebClient::answerPicture(const std::string& url, RgbaPicture picture, int delayPolls) {
    Script s;
    s.kind = Script::Kind::Picture;
    s.picture = std::move(picture);
    s.delayPolls = delayPolls;
    scripts_[url] = std::move(s);
}

void FakeWebClient::fail(const std::string& url, std::string error, int delayPolls) {
    Script s;
    s.kind = Script::Kind::Failure;
    s.error = std::move(error);
    s.delayPolls = delayPolls;
    scripts_[url] = std::move(s);
}

void FakeWebClient::forget(const std::string& url) {
    scripts_.erase(url);
}

WebResult FakeWebClient::resultFor(const WebRequest& request, const Script* script) const {
    if (!script) return WebResult::failure(unscriptedError_);
    switch (script->kind) {
        case Script::Kind::Failure:
            return WebResult::failure(script->error);
        case Script::Kind::Picture: {
            WebResult r;
            r.status = 200;
            if (request.wantPicture) {
                r.ok = true;
                r.picture = script->picture;
            } else {
                r.error = "answer is a picture; ask with wantPicture";
            }
            return r;
        }
        case Script::Kind::Response:
            break;
    }
    // A body of exactly maxBodyBytes still passes. The failure keeps the scripted status.
    if (script->body.size() > request.maxBodyBytes) {
        return WebResult::failure(
            "body larger than " + std::to_string(request.maxBodyBytes) + " bytes", script->status);
    }
    return resultFromResponse(request, script->status, script->body);
}

void FakeWebClient::get(const WebRequest& request, Done done) {
    // Logged before the lookup, so requestCount() includes requests that have no script.
    requests_.push_back(request);
    auto it = scripts_.find(request.url);
    const Script* script = it == scripts_.end() ? nullptr : &it->second;
    waiting_.push_back(
        {resultFor(request, script), script ? script->delayPolls : 0, std::move(done)});
}

void FakeWebClient::poll() {
    // Requests made by a callback of this poll wait for the next one, as on a real network.
    std::vector<Waiting> due;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        // With delayPolls 2, two polls count down to 0 and the third delivers; with 0 the next
        // poll does.
        if (it->pollsLeft <= 0) {
            due.push_back(std::move(*it));
            it = waiting_.erase(it);
        } else {
            --it->pollsLeft;
            ++it;
        }
    }
    // Callbacks run after the walk because a get() inside one appends to waiting_, which could
    // invalidate the iterator.
    for (Waiting& w : due) {
        if (w.done) w.done(std::move(w.result));
    }
}

std::size_t FakeWebClient::requestCount(const std::string& url) const {
    return static_cast<std::size_t>(std::count_if(
        requests_.begin(), requests_.end(), [&](const WebRequest& r) { return r.url == url; }));
}

}  // namespace engine
