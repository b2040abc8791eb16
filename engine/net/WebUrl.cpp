/*
 * Splits an address by hand, just far enough to judge its scheme, characters and host.
 * webUrlProblem() relies on urlScheme() for the first step and stops at the first problem.
 */
#include "engine/net/WebUrl.h"

#include <cctype>

namespace engine {
namespace {
constexpr std::size_t kMaxUrlLength = 8192;

bool isSchemeChar(char c, bool first) {
    // The ctype functions need an unsigned char value; a negative char would be undefined
    // behaviour.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return true;
    return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

bool isUnsafe(char c) {
    // Unsigned, so bytes from 0x80 up, as in UTF-8 text, do not compare as negative and count as
    // control characters.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
}
}  // namespace

std::string urlScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!isSchemeChar(url[i], i == 0)) return {};
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    }
    return scheme;
}

std::string webUrlProblem(std::string_view url) {
    if (url.empty()) return "empty address";
    const std::string scheme = urlScheme(url);
    if (scheme.empty()) return "not a web address (no scheme)";
    if (scheme != "http" && scheme != "https") return "unsupported scheme '" + scheme + "'";
    if (url.size() > kMaxUrlLength) return "address longer than " + std::to_string(kMaxUrlLength);
    for (char c : url) {
        if (isUnsafe(c)) return "address contains spaces or control characters";
    }
    const std::string_view rest = url.substr(scheme.size() + 1);
    if (!rest.starts_with("//")) return "not a web address (no '//' after the scheme)";
    const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    const std::size_t at = authority.rfind('@');
    const std::string_view host =
        at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (host.empty() || host.front() == ':') return "not a web address (no host)";
    return {};
}

// Cuts the text to kMaxUrlLength as well; spaces are kept.
std::string printableUrl(std::string_view url) {
    std::string out(url.substr(0, kMaxUrlLength));
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return out;
}

}  // namespace engine
