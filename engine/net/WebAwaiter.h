#pragma once
// Lets a routine wait for a web request:  WebResult r = co_await web.get(url);
// The request starts when get() is called; the routine resumes in the routine phase of the
// frame whose poll delivered the answer. The answer lands in state shared with the request,
// so a routine that dies first (its owner destroyed) leaves nothing dangling.
#include <memory>
#include <utility>

#include "engine/net/WebResult.h"
#include "engine/script/Routine.h"

namespace engine {

struct WebAnswer {
    bool done = false;
    WebResult result;
};

class WebAwaiter {
  public:
    explicit WebAwaiter(std::shared_ptr<WebAnswer> answer) : answer_(std::move(answer)) {}

    // Outside a routine the same object can be polled by hand.
    bool ready() const { return answer_->done; }
    const WebResult& result() const { return answer_->result; }

    bool await_ready() const noexcept { return answer_->done; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait =
            Routine::Wait{WaitKind::Until, 0.0, [answer = answer_] { return answer->done; }, {}};
    }
    WebResult await_resume() { return std::move(answer_->result); }

  private:
    std::shared_ptr<WebAnswer> answer_;
};

}  // namespace engine
