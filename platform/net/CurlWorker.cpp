/*
 * Two queues under one mutex join the threads: submit() fills the incoming one, the loop in run()
 * turns its entries into transfers, and collectDone() fills the finished one that takeFinished()
 * empties. A wakeup cuts the loop's wait short when there is something new. The map of active
 * transfers belongs to the worker thread and needs no lock.
 */
#include "platform/net/CurlWorker.h"

#include <curl/curl.h>

#include "platform/net/CurlTransfer.h"

namespace platform {
namespace {
constexpr int kIdleWaitMs = 1000;  // curl shortens the wait when one of its timers is due

CURLM* asMulti(void* m) {
    return static_cast<CURLM*>(m);
}

void initCurlOnce() {
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)code;
}
}  // namespace

CurlWorker::CurlWorker() {
    initCurlOnce();
    multi_ = curl_multi_init();
    // Started last, because run() uses multi_ at once.
    if (multi_) thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker() {
    if (!multi_) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Without this the join could wait for a poll of up to 1000 ms to end.
    curl_multi_wakeup(asMulti(multi_));
    thread_.join();
    curl_multi_cleanup(asMulti(multi_));
}

void CurlWorker::submit(std::uint64_t id, engine::WebRequest request) {
    {
        std::lock_guard lock(mutex_);
        incoming_.emplace_back(id, std::move(request));
    }
    curl_multi_wakeup(asMulti(multi_));
}

std::vector<CurlWorker::Finished> CurlWorker::takeFinished() {
    std::vector<Finished> out;
    std::lock_guard lock(mutex_);
    out.swap(finished_);
    return out;
}

void CurlWorker::startTransfers(
    std::deque<std::pair<std::uint64_t, engine::WebRequest>>& incoming) {
    for (auto& [id, request] : incoming) {
        auto transfer = std::make_unique<CurlTransfer>(std::move(request));
        CURL* easy = transfer->handle();
        if (!easy || curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK) {
            std::lock_guard lock(mutex_);
            finished_.emplace_back(id, engine::WebResult::failure("could not start the request"));
            continue;
        }
        active_.emplace(easy, std::make_pair(id, std::move(transfer)));
    }
    incoming.clear();
}

void CurlWorker::collectDone() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = active_.find(message->easy_handle);
        if (it == active_.end()) continue;
        // Finishing comes first: it still needs the easy handle, and the message is no longer
        // valid once the handle is removed. Erasing the entry destroys the transfer and its
        // handle, so that has to follow the removal.
        engine::WebResult result = it->second.second->finish(message->data.result);
        curl_multi_remove_handle(asMulti(multi_), message->easy_handle);
        const std::uint64_t id = it->second.first;
        active_.erase(it);
        std::lock_guard lock(mutex_);
        finished_.emplace_back(id, std::move(result));
    }
}

void CurlWorker::run() {
    std::deque<std::pair<std::uint64_t, engine::WebRequest>> incoming;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Swapped out so that transfers start without holding the mutex; startTransfers() left
            // the local queue empty.
            incoming.swap(incoming_);
        }
        startTransfers(incoming);
        int stillRunning = 0;
        curl_multi_perform(asMulti(multi_), &stillRunning);
        collectDone();
        curl_multi_poll(asMulti(multi_), nullptr, 0, kIdleWaitMs, nullptr);
    }
    for (auto& [easy, entry] : active_)
        curl_multi_remove_handle(asMulti(multi_), easy);
    active_.clear();
}

}  // namespace platform
