#pragma once
// The network thread: runs every submitted GET at the same time on one curl multi handle
// and queues the results for the main thread to take. Never calls back into the game.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/net/WebResult.h"

namespace platform {

class CurlTransfer;

class CurlWorker {
  public:
    using Finished = std::pair<std::uint64_t, engine::WebResult>;

    CurlWorker();
    // Stops at once: transfers still running are dropped, their results never come.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // False when curl could not start; the caller then answers the request itself.
    bool running() const { return multi_ != nullptr; }
    void submit(std::uint64_t id, engine::WebRequest request);
    std::vector<Finished> takeFinished();

  private:
    void run();
    void startTransfers(std::deque<std::pair<std::uint64_t, engine::WebRequest>>& incoming);
    void collectDone();

    void* multi_ = nullptr;  // CURLM*, kept out of this header
    std::mutex mutex_;
    std::deque<std::pair<std::uint64_t, engine::WebRequest>> incoming_;
    std::vector<Finished> finished_;
    bool stopping_ = false;
    // Worker thread only.
    std::map<void*, std::pair<std::uint64_t, std::unique_ptr<CurlTransfer>>> active_;
    std::thread thread_;
};

}  // namespace platform
