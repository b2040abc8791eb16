/*
 * Answers connections to a loopback port one after another on a background thread, sending each
 * the same bytes. The socket is listening before the constructor returns, so a client may use the
 * URL at once. The destructor raises the stop flag, waits for the thread and only then closes the
 * listener the thread was polling.
 */
#include "tests/platform/net/RawSocketServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace platform::testing {

RawSocketServer::RawSocketServer(std::string reply) : reply_(std::move(reply)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(listener_);
        throw std::runtime_error("could not listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

RawSocketServer::~RawSocketServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
}

std::string RawSocketServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void RawSocketServer::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // Waiting at most 20 ms lets the loop look at stopping_ again, so the destructor's join
        // ends without a client.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        // Read the request head (bounded) so the reply is not sent into a half-written request.
        char buffer[4096];
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 1000) > 0) (void)recv(connection, buffer, sizeof(buffer), 0);
        if (!reply_.empty()) (void)send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        close(connection);
    }
}

}  // namespace platform::testing
