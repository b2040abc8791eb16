#pragma once
// A scripted network for tests of game code: answers are set per address and given to every
// request for it, optionally held back for a number of polls; every request is recorded.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/net/WebClient.h"

namespace engine {

class FakeWebClient : public WebClient {
  public:
    // A server answer. A picture request decodes the body, so real PNG or JPEG bytes work.
    void answer(const std::string& url, int status, std::string body, int delayPolls = 0);
    // A decoded picture, for tests that do not care about bytes.
    void answerPicture(const std::string& url, RgbaPicture picture, int delayPolls = 0);
    // No answer at all, only an error ("timed out", "could not connect ...").
    void fail(const std::string& url, std::string error, int delayPolls = 0);
    void forget(const std::string& url);
    // Addresses without a scripted answer fail with this error.
    void setUnscriptedError(std::string error) { unscriptedError_ = std::move(error); }

    void get(const WebRequest& request, Done done) override;
    void poll() override;
    std::size_t pending() const override { return waiting_.size(); }
    bool networkReachable() const override { return reachable_; }
    void setNetworkReachable(bool on) { reachable_ = on; }

    const std::vector<WebRequest>& requests() const { return requests_; }
    std::size_t requestCount(const std::string& url) const;

  private:
    struct Script {
        enum class Kind { Response, Picture, Failure } kind = Kind::Response;
        int status = 200;
        std::string body;
        RgbaPicture picture;
        std::string error;
        int delayPolls = 0;
    };
    struct Waiting {
        WebResult result;
        int pollsLeft = 0;
        Done done;
    };

    WebResult resultFor(const WebRequest& request, const Script* script) const;

    std::map<std::string, Script> scripts_;
    std::vector<Waiting> waiting_;
    std::vector<WebRequest> requests_;
    bool reachable_ = true;
    std::string unscriptedError_ = "could not connect (no scripted answer)";
};

}  // namespace engine
