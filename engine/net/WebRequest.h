#pragma once
// One web GET. Every limit has a default that keeps a slow or hostile server from stalling
// the game or filling its memory.
#include <cstddef>
#include <string>

namespace engine {

struct WebRequest {
    std::string url;
    int connectTimeoutMs = 10000;
    int totalTimeoutMs = 20000;
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    int maxRedirects = 5;
    // Decode the body as a PNG or JPEG picture; a body that does not decode is a failure.
    bool wantPicture = false;
    // A small file can claim a huge size; larger pictures are refused before decoding.
    std::size_t maxPicturePixels = 4096 * 4096;
};

// Empty when the request may be sent; otherwise why not (a bad address, a limit that is not
// a limit: a zero timeout would mean "wait forever" to the network library).
std::string webRequestProblem(const WebRequest& request);

}  // namespace engine
