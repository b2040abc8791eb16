// The curl client against a server on this machine: bodies, error statuses, redirects, time
// and size limits, pictures, refused schemes, and answers handed back on the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/WebUrl.h"
#include "platform/net/CurlWebClient.h"
#include "tests/engine/picture/TestPictures.h"
#include "tests/platform/net/LocalHttpServer.h"

namespace platform {
namespace {

using engine::WebRequest;
using engine::WebResult;
using namespace std::chrono_literals;

// Built once on first use, which the language makes thread-safe. Server handlers and the test
// thread both read it, so the served and the expected pixels come from the same object.
const engine::RgbaPicture& servedPicture() {
    static const engine::RgbaPicture picture = engine::testing::patternPicture(6, 4);
    return picture;
}

// Chunks the endless stream below managed to send before the client hung up.
std::atomic<int> g_streamChunks{0};

// Some handlers keep a reference to `local`, so it must live as long as its server runs. Routes
// are added before start().
void addRoutes(testing::LocalHttpServer& local) {
    httplib::Server& s = local.server();
    s.Get("/text", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello kestrava", "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("nope", "text/plain");
    });
    s.Get("/redirect-ok", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "/text");
    });
    s.Get("/redirect-ftp", [&local](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "ftp://127.0.0.1:" + std::to_string(local.port()) + "/x");
    });
    s.Get("/redirect-file", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "file:///etc/hostname");
    });
    // Redirects to itself, so it ends only when the client stops following.
    s.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "/loop");
    });
    // Three seconds is far beyond the 300 ms limit of the timeout test, yet within the fixture's
    // usual 5 s. The sleep ends early when the server is stopped, so teardown does not wait for
    // it.
    s.Get("/slow", [&local](const httplib::Request&, httplib::Response& res) {
        local.sleepUnlessStopping(3000ms);
        res.set_content("late", "text/plain");
    });
    // This route and /big sit on either side of the 1000-byte limit: 1000 must pass and 1001 must
    // fail.
    s.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(1000, 'e'), "application/octet-stream");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(1001, 'b'), "application/octet-stream");
    });
    // Text gets compressed on the way: only the unpacked size can catch it.
    s.Get("/big-packed", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(200000, 'p'), "text/plain");
    });
    // No announced length and a slow, long stream: the limit must cut the transfer while it
    // is received, not after the server is done.
    s.Get("/big-chunked", [&local](const httplib::Request&, httplib::Response& res) {
        // Counts afresh for each request, so the value read later belongs to the latest stream.
        g_streamChunks = 0;
        // httplib calls the provider again and again until it reports done() or returns false.
        res.set_chunked_content_provider("application/octet-stream",
                                         [&local](std::size_t, httplib::DataSink& sink) {
                                             // Left alone, the stream would run to 2000 chunks of
                                             // 4096 bytes, about 8 MB, with a pause of at least 1
                                             // ms before each.
                                             if (g_streamChunks >= 2000 || local.stopping()) {
                                                 sink.done();
                                                 return true;
                                             }
                                             local.sleepUnlessStopping(1ms);
                                             const std::string chunk(4096, 'c');
                                             // A failed write means the client has gone; returning
                                             // false ends the stream. The counter goes up only
                                             // after a successful write.
                                             if (!sink.write(chunk.data(), chunk.size()))
                                                 return false;
                                             ++g_streamChunks;
                                             return true;
                                         });
    });
    s.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(engine::testing::encodePng(servedPicture()), "image/png");
    });
    // Status and content type both claim a picture, so the fault can only be found by decoding the
    // body.
    s.Get("/broken.jpg", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>this is no picture</html>", "image/jpeg");
    });
}

// Each test gets a running server and a client of its own. Requests go through fetch(), which
// polls until the answer arrives, or straight to the client when a test needs one to stay pending.
class CurlWebClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        addRoutes(local);
        // An idle kept-alive connection can hold a server thread for this many seconds, so a short
        // value keeps shutdown quick.
        local.server().set_keep_alive_timeout(1);
        local.start();
    }

    WebRequest request(const std::string& path) {
        WebRequest r;
        r.url = local.url(path);
        r.connectTimeoutMs = 2000;
        r.totalTimeoutMs = 5000;
        return r;
    }

    // Asks and polls until the answer comes (bounded), checking it arrives on this thread.
    WebResult fetch(const WebRequest& r) {
        std::optional<WebResult> answer;
        const std::thread::id mainThread = std::this_thread::get_id();
        client->get(r, [&](WebResult result) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer = std::move(result);
        });
        // get() may only queue the request, even when the address is refused; callbacks are
        // delivered from poll().
        EXPECT_FALSE(answer) << "answered inside get()";
        // Longer than the 5 s total limit set by request(), so a timeout inside the client is
        // reported as an answer before this loop gives up.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            client->poll();
            if (!answer) std::this_thread::sleep_for(2ms);
        }
        // Records the failure without leaving the test and hands back a failed result, so callers
        // need no check for a missing answer.
        if (!answer) {
            ADD_FAILURE() << "no answer for " << r.url;
            return WebResult::failure("no answer");
        }
        return *answer;
    }

    testing::LocalHttpServer local;  // outlives the client
    std::unique_ptr<CurlWebClient> client = std::make_unique<CurlWebClient>();
};

// `body` must match exactly, while `errorStart` is only a prefix.
struct AnswerCase {
    const char* path;
    bool ok;
    int status;
    const char* body;
    const char* errorStart;
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class CurlAnswers : public CurlWebClientTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CurlAnswers, StatusBodyAndErrorMatchWhatTheServerDid) {
    const AnswerCase& c = GetParam();
    WebResult r = fetch(request(c.path));
    EXPECT_EQ(r.ok, c.ok) << r.error;
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    EXPECT_TRUE(r.error.starts_with(c.errorStart)) << r.error;
    // An empty prefix matches any text, so successful cases need this exact check as well.
    if (c.ok) {
        EXPECT_EQ(r.error, "");
    }
}

// A followed redirect shows the final status, 200. A refused or endless one keeps the 302 of the
// last answer received and gives no body. A 404 counts as a failure but keeps its body.
INSTANTIATE_TEST_SUITE_P(
    Server, CurlAnswers,
    ::testing::Values(AnswerCase{"/text", true, 200, "hello kestrava", ""},
                      AnswerCase{"/missing", false, 404, "nope", "HTTP 404"},
                      AnswerCase{"/redirect-ok", true, 200, "hello kestrava", ""},
                      AnswerCase{"/redirect-ftp", false, 302, "", "unsupported scheme"},
                      AnswerCase{"/redirect-file", false, 302, "", "unsupported scheme"},
                      AnswerCase{"/loop", false, 302, "", "too many redirects"}));

TEST_F(CurlWebClientTest, ASlowServerRunsIntoTheTotalTimeLimit) {
    WebRequest r = request("/slow");
    r.totalTimeoutMs = 300;
    WebResult result = fetch(r);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.starts_with("timed out")) << result.error;
    EXPECT_EQ(result.body, "");
}

// The three routes go over the limit in different ways: 1001 bytes sent as they are, 200000
// repeated letters that may travel compressed, and a stream without an announced length. In each
// case the partial body is dropped, not returned.
TEST_F(CurlWebClientTest, BodiesOverTheSizeLimitAreCutOffHoweverTheyArrive) {
    for (const char* path : {"/big", "/big-packed", "/big-chunked"}) {
        WebRequest r = request(path);
        r.maxBodyBytes = 1000;
        WebResult result = fetch(r);
        EXPECT_FALSE(result.ok) << path;
        EXPECT_EQ(result.error, "body larger than 1000 bytes") << path;
        EXPECT_EQ(result.body, "") << path;
    }
    // The first 4096-byte chunk already passes the limit. The bound of 500 leaves room for chunks
    // sent into network buffers before the server notices the hang-up, but stays far below the
    // full 2000.
    EXPECT_LT(g_streamChunks.load(), 500) << "the stream was read on after the limit";
    // The limit is inclusive: a body of exactly 1000 bytes is accepted.
    WebRequest atLimit = request("/exact");
    atLimit.maxBodyBytes = 1000;
    WebResult result = fetch(atLimit);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.body.size(), 1000u);
}

TEST_F(CurlWebClientTest, PicturesDecodeOnTheWayAndABrokenOneIsAFailure) {
    WebRequest good = request("/picture.png");
    good.wantPicture = true;
    WebResult picture = fetch(good);
    ASSERT_TRUE(picture.ok) << picture.error;
    EXPECT_EQ(picture.picture.width, 6);
    EXPECT_EQ(picture.picture.height, 4);
    // PNG is lossless, so the pixels can be compared exactly.
    EXPECT_EQ(picture.picture.pixels, servedPicture().pixels);

    WebRequest bad = request("/broken.jpg");
    bad.wantPicture = true;
    WebResult broken = fetch(bad);
    EXPECT_FALSE(broken.ok);
    // The transfer itself worked, so the status stays 200 although the result is a failure.
    EXPECT_EQ(broken.status, 200);
    EXPECT_TRUE(broken.error.starts_with("picture could not be decoded (")) << broken.error;
}

TEST_F(CurlWebClientTest, OtherSchemesAreRefusedWithoutARequest) {
    const std::string ftp = "ftp://127.0.0.1:" + std::to_string(local.port()) + "/text";
    for (const std::string& url : {ftp, std::string("file:///etc/hostname")}) {
        WebRequest r;
        r.url = url;
        WebResult result = fetch(r);
        EXPECT_FALSE(result.ok);
        // The client must pass on the same text that webUrlProblem() gives for the address.
        EXPECT_EQ(result.error, engine::webUrlProblem(url));
    }
    // The server counts requests before routing, so one for an unknown path would show up here
    // too.
    EXPECT_EQ(local.hits(), 0);
}

TEST_F(CurlWebClientTest, AClosedPortFailsAsCouldNotConnect) {
    int closedPort = 0;
    {
        // Starting a server and letting it go yields a port number that was free a moment ago and
        // has no listener now.
        testing::LocalHttpServer other;
        other.start();
        closedPort = other.port();
    }
    WebRequest r;
    r.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/";
    r.connectTimeoutMs = 2000;
    WebResult result = fetch(r);
    EXPECT_FALSE(result.ok);
    // Status 0 means that no HTTP answer was received.
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.error.starts_with("could not connect")) << result.error;
}

TEST_F(CurlWebClientTest, ASlowRequestDoesNotHoldUpAQuickOne) {
    bool slowDone = false;
    WebRequest slow = request("/slow");
    // This request is still running when the test ends. Destroying the client drops the callback
    // without calling it, so the reference to `slowDone` is not used after it is gone.
    client->get(slow, [&](WebResult) { slowDone = true; });
    WebResult quick = fetch(request("/text"));
    EXPECT_TRUE(quick.ok) << quick.error;
    EXPECT_FALSE(slowDone);
    // The one request still pending is the slow one; the quick one has left the count.
    EXPECT_EQ(client->pending(), 1u);
}

TEST_F(CurlWebClientTest, DestroyingTheClientDropsRunningRequestsWithoutWaitingForThem) {
    bool called = false;
    client->get(request("/slow"), [&](WebResult) { called = true; });
    // Give the worker time to have the transfer under way.
    for (int i = 0; i < 200 && local.hits() == 0; ++i)
        std::this_thread::sleep_for(5ms);
    // The loop above waits up to about 1 s (200 steps of 5 ms). Without a hit the transfer would
    // not be under way, and a quick shutdown would prove nothing.
    ASSERT_EQ(local.hits(), 1);

    const auto before = std::chrono::steady_clock::now();
    client.reset();
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_FALSE(called);
    // The server would answer after three seconds; shutting down must not wait for that.
    EXPECT_LT(took, 2s);
}

}  // namespace
}  // namespace platform
