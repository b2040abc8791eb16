#include "platform/net/ProcessSpawn.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {

bool spawnDetached(const std::vector<std::string>& argv, std::string& error) {
    if (argv.empty() || argv.front().empty()) {
        error = "no program given";
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int code = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (code != 0) {
        error = argv.front() + ": " + std::strerror(code);
        return false;
    }
    // A browser launcher may run for a while; waiting for it off the main thread keeps it
    // from lingering as a zombie without blocking the game.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace platform
