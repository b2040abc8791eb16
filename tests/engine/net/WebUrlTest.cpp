// Which addresses may be fetched or opened.
#include <gtest/gtest.h>

#include "engine/net/WebUrl.h"

namespace engine {
namespace {

// One address and the exact problem text expected for it.
struct UrlCase {
    const char* url;
    const char* problem;  // empty when accepted
};

class WebUrlCases : public ::testing::TestWithParam<UrlCase> {};

TEST_P(WebUrlCases, OnlyHttpAndHttpsAddressesWithAHostPass) {
    const UrlCase& c = GetParam();
    // Checks both functions against one field: webUrlProblem must return this text, and isWebUrl
    // must be true just when the text is empty.
    EXPECT_EQ(webUrlProblem(c.url), c.problem) << c.url;
    EXPECT_EQ(isWebUrl(c.url), std::string(c.problem).empty()) << c.url;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebUrlCases,
    ::testing::Values(
        UrlCase{"http://example.com", ""}, UrlCase{"https://example.com/inst/1.jpg", ""},
        UrlCase{"HTTPS://Example.COM/a?b=c", ""}, UrlCase{"hTtP://127.0.0.1:8080/x", ""},
        UrlCase{"https://user@host/path", ""}, UrlCase{"https://host?q=1", ""},
        UrlCase{"ftp://example.com/file", "unsupported scheme 'ftp'"},
        UrlCase{"market://details?id=com.example.game", "unsupported scheme 'market'"},
        UrlCase{"FILE:///etc/passwd", "unsupported scheme 'file'"},
        UrlCase{"javascript:alert(1)", "unsupported scheme 'javascript'"},
        UrlCase{"", "empty address"}, UrlCase{"example.com/page", "not a web address (no scheme)"},
        UrlCase{"://example.com", "not a web address (no scheme)"},
        UrlCase{"http:/example.com", "not a web address (no '//' after the scheme)"},
        UrlCase{"http://", "not a web address (no host)"},
        UrlCase{"https:///path", "not a web address (no host)"},
        UrlCase{"http://:80/", "not a web address (no host)"},
        UrlCase{"https://exa mple.com", "address contains spaces or control characters"},
        UrlCase{"https://example.com/\nfake log line",
                "address contains spaces or control characters"}));

TEST(WebUrl, SchemeIsReadInLowerCaseAndLogCopiesLoseControlCharacters) {
    EXPECT_EQ(urlScheme("HtTpS://x"), "https");
    EXPECT_EQ(urlScheme("no scheme here"), "");
    // A scheme has to begin with a letter, so the leading digit means there is none.
    EXPECT_EQ(urlScheme("1http://x"), "");
    // Each control character, including 0x7f, becomes one '?', so the length stays the same.
    EXPECT_EQ(printableUrl("http://a\nb\rc\x7f"), "http://a?b?c?");
}

TEST(WebUrl, AnOverlongAddressIsRefused) {
    // 20 characters plus 9000 make 9020, above the limit of 8192.
    const std::string url = "https://example.com/" + std::string(9000, 'a');
    EXPECT_EQ(webUrlProblem(url), "address longer than 8192");
}

}  // namespace
}  // namespace engine
