#pragma once
// What a web GET came back with. `ok` means a 2xx answer and, when a picture was asked
// for, a picture that decoded; anything else carries a readable `error`.
#include <string>

#include "engine/picture/RgbaPicture.h"

namespace engine {

struct WebResult {
    bool ok = false;
    int status = 0;  // HTTP status; 0 when no answer arrived
    std::string body;
    RgbaPicture picture;  // only for picture requests that decoded
    std::string error;    // empty when ok

    static WebResult failure(std::string error, int status = 0) {
        WebResult r;
        r.status = status;
        r.error = std::move(error);
        return r;
    }
};

}  // namespace engine
