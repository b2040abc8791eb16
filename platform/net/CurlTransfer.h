#pragma once
// One GET on a curl easy handle: the limits of its WebRequest applied, the body gathered up
// to its size limit, and the outcome turned into a WebResult. Lives on the worker thread.
#include <curl/curl.h>

#include <string>

#include "engine/net/WebRequest.h"
#include "engine/net/WebResult.h"

namespace platform {

class CurlTransfer {
  public:
    explicit CurlTransfer(engine::WebRequest request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Null when curl could not make a handle.
    CURL* handle() const { return easy_; }
    // The result once curl reports the transfer done with `code`; decodes a picture here,
    // off the main thread.
    engine::WebResult finish(CURLcode code);

  private:
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);

    engine::WebRequest request_;
    CURL* easy_ = nullptr;
    std::string body_;
    bool tooLarge_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace platform
