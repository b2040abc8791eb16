// Answers no well-behaved server sends still end in a clear failure, never a success.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/net/CurlWebClient.h"
#include "tests/platform/net/RawSocketServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// `name` becomes the suffix of the test's name, so it must be unique and made of letters and
// digits. `errorStart` is compared as a prefix, which leaves room for detail after it.
struct MalformedCase {
    const char* name;
    const char* reply;
    const char* errorStart;
};

class CurlMalformedAnswers : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(CurlMalformedAnswers, FailWithAReadableError) {
    const MalformedCase& c = GetParam();
    testing::RawSocketServer server(c.reply);
    CurlWebClient client;
    std::optional<engine::WebResult> answer;
    engine::WebRequest request;
    request.url = server.url("/list.html");
    // The request gives up after 3 s, well inside the 10 s the loop below allows, so a stalled
    // transfer shows up as a wrong error text and not as a missing answer.
    request.totalTimeoutMs = 3000;
    client.get(request, [&](engine::WebResult r) { answer = std::move(r); });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The callback runs from poll(), so without this loop `answer` would stay empty.
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        client.poll();
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_TRUE(answer->error.starts_with(c.errorStart)) << answer->error;
}

// CutShort announces 100 bytes but sends 5. BadChunks gives "zz" where a hexadecimal chunk size
// belongs, so its headers are fine and the failure comes while the body is received.
INSTANTIATE_TEST_SUITE_P(
    Replies, CurlMalformedAnswers,
    ::testing::Values(
        MalformedCase{"Nothing", "", "server sent no answer"},
        MalformedCase{"NotHttp", "garbage that is not http\r\n\r\n", "malformed answer"},
        MalformedCase{"CutShort", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort",
                      "answer cut short"},
        MalformedCase{"BadStatusLine", "HTTP/1.1 abc\r\nContent-Length: 0\r\n\r\n",
                      "malformed answer"},
        MalformedCase{"BadChunks",
                      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nxx\r\n0\r\n\r\n",
                      "receiving failed"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace platform
