#include "platform/net/CurlTransfer.h"

#include "engine/net/WebResponse.h"

namespace platform {
namespace {
constexpr const char* kUserAgent = "Kestrava/1.0";

std::string tooLargeText(std::size_t limit) {
    return "body larger than " + std::to_string(limit) + " bytes";
}
}  // namespace

CurlTransfer::CurlTransfer(engine::WebRequest request)
    : request_(std::move(request)), easy_(curl_easy_init()) {
    if (!easy_) return;
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    // Threads and signals do not mix; name lookups time out through the total limit instead.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Shutting down must not wait for a name lookup still running on curl's resolver thread.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, static_cast<long>(request_.maxRedirects));
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(request_.connectTimeoutMs));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.totalTimeoutMs));
    // Refuses early when the server announces a larger body; onBody catches the rest.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request_.maxBodyBytes));
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
}

CurlTransfer::~CurlTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    // Decompressed bytes count too, so a small packed body cannot blow up in memory.
    if (transfer->body_.size() + bytes > transfer->request_.maxBodyBytes) {
        transfer->tooLarge_ = true;
        return 0;  // aborts the transfer
    }
    transfer->body_.append(data, bytes);
    return bytes;
}

engine::WebResult CurlTransfer::finish(CURLcode code) {
    long status = 0;
    if (easy_) curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    const int httpStatus = static_cast<int>(status);
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        return engine::WebResult::failure(tooLargeText(request_.maxBodyBytes), httpStatus);
    }
    if (code == CURLE_OK) {
        return engine::resultFromResponse(request_, httpStatus, std::move(body_));
    }
    std::string error;
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            error = "timed out";
            break;
        case CURLE_UNSUPPORTED_PROTOCOL:
            // Addresses are checked before sending, so this is a redirect elsewhere or an
            // answer in no HTTP version curl accepts.
            error = httpStatus >= 300 && httpStatus < 400 ? "unsupported scheme in redirect"
                                                          : "malformed answer";
            break;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING:
            error = "malformed answer";
            break;
        case CURLE_GOT_NOTHING:
            error = "server sent no answer";
            break;
        case CURLE_PARTIAL_FILE:
            error = "answer cut short";
            break;
        case CURLE_RECV_ERROR:
            error = "receiving failed";
            break;
        case CURLE_TOO_MANY_REDIRECTS:
            error = "too many redirects";
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
            error = "could not resolve host";
            break;
        case CURLE_COULDNT_CONNECT:
            error = "could not connect";
            break;
        default:
            error = curl_easy_strerror(code);
            break;
    }
    if (errorText_[0] != '\0') error += std::string(" (") + errorText_ + ")";
    return engine::WebResult::failure(std::move(error), httpStatus);
}

}  // namespace platform
