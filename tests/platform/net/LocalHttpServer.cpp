/*
 * Runs an HTTP server on a thread of its own so that client tests can talk to a real socket.
 * Routes are added first, then start() binds a free port and waits until the server is listening,
 * after which url() gives usable addresses. The destructor stops the server and joins the thread.
 */
#include "tests/platform/net/LocalHttpServer.h"

#include <stdexcept>

namespace platform::testing {

LocalHttpServer::LocalHttpServer() {
    // Unhandled passes the request on to the routes after counting it.
    server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        ++hits_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

LocalHttpServer::~LocalHttpServer() {
    // Set before stop() so that sleeping handlers return early and the join is short.
    stopping_ = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void LocalHttpServer::start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("could not bind a port on 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits up to about 1 s (500 steps of 2 ms).
    for (int i = 0; i < 500 && !server_.is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!server_.is_running()) throw std::runtime_error("test server did not start");
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::sleepUnlessStopping(std::chrono::milliseconds total) const {
    const auto end = std::chrono::steady_clock::now() + total;
    while (!stopping_ && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace platform::testing
