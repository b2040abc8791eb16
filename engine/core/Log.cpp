/*
 * Keeps one program-wide record of log lines, reached through state(), and echoes the important
 * ones to stderr as they arrive. The searches scan only the lines still kept, so one that was
 * cleared or has dropped off the front no longer counts.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
struct LogState {
    std::deque<LogLine> lines;
    bool echo = true;
    LogLevel echoLevel = LogLevel::Info;
};
// Built on first use, so logging works even while other globals are still being constructed.
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

const char* toString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    // This filter affects stderr alone; a line too low to echo is still stored below.
    if (s.echo && level >= s.echoLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", toString(level), static_cast<int>(text.size()),
                     text.data());
    }
    s.lines.push_back({level, std::string(text)});
    if (s.lines.size() > kMaxKept) s.lines.pop_front();
}

const std::deque<LogLine>& Log::lines() {
    return state().lines;
}

bool Log::contains(std::string_view exactLine) {
    return count(exactLine) > 0;
}

bool Log::containsSubstring(std::string_view part) {
    const auto& l = state().lines;
    return std::any_of(l.begin(), l.end(), [&](const LogLine& line) {
        return line.text.find(part) != std::string::npos;
    });
}

std::size_t Log::count(std::string_view exactLine) {
    const auto& l = state().lines;
    return static_cast<std::size_t>(std::count_if(
        l.begin(), l.end(), [&](const LogLine& line) { return line.text == exactLine; }));
}

void Log::clear() {
    state().lines.clear();
}
void Log::setEcho(bool on) {
    state().echo = on;
}
void Log::setEchoLevel(LogLevel lowest) {
    state().echoLevel = lowest;
}

}  // namespace engine
