#pragma once
// Which addresses the game may fetch or open: http and https only, with a host, and nothing
// a terminal or a log could misread (spaces, control characters).
#include <string>
#include <string_view>

namespace engine {

// The scheme in lower case ("https"), or empty when the address has none.
std::string urlScheme(std::string_view url);

// Empty when the address may be used; otherwise why not ("unsupported scheme 'ftp'").
std::string webUrlProblem(std::string_view url);

inline bool isWebUrl(std::string_view url) {
    return webUrlProblem(url).empty();
}

// The address with control characters replaced, safe to put in a log line.
std::string printableUrl(std::string_view url);

}  // namespace engine
