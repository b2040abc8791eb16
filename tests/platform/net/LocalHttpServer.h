#pragma once
// A small HTTP server on 127.0.0.1 (a free port picked by the system) for the client tests.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace platform::testing {

class LocalHttpServer {
  public:
    LocalHttpServer();
    ~LocalHttpServer();

    httplib::Server& server() { return server_; }
    // Call after adding the routes.
    void start();
    std::string url(const std::string& path) const;
    int port() const { return port_; }
    int hits() const { return hits_; }
    // Handlers that sleep check this so the server can stop without waiting them out.
    bool stopping() const { return stopping_; }
    // Sleeps up to `total` in short steps, returning early when the server stops.
    void sleepUnlessStopping(std::chrono::milliseconds total) const;

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::atomic<int> hits_{0};
    std::atomic<bool> stopping_{false};
};

}  // namespace platform::testing
