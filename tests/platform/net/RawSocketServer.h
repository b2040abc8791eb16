#pragma once
// A server on 127.0.0.1 that answers each connection with fixed bytes, whatever was asked:
// for answers no real HTTP server would send.
#include <atomic>
#include <string>
#include <thread>

namespace platform::testing {

class RawSocketServer {
  public:
    explicit RawSocketServer(std::string reply);
    ~RawSocketServer();
    RawSocketServer(const RawSocketServer&) = delete;
    RawSocketServer& operator=(const RawSocketServer&) = delete;

    std::string url(const std::string& path) const;

  private:
    void serve();

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace platform::testing
