#pragma once
// The game's log. Its lines are part of the game's behaviour: they are written as the game
// words them, echoed to stderr, and kept so tests and scenarios can read them back.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void write(LogLevel level, std::string_view text);
    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }

    // Lines kept for reading back, oldest first (the oldest drop out past kMaxKept).
    static const std::deque<LogLine>& lines();
    static bool contains(std::string_view exactLine);
    static bool containsSubstring(std::string_view part);
    static std::size_t count(std::string_view exactLine);
    static void clear();

    // Echo to stderr (on by default); the lowest level echoed.
    static void setEcho(bool on);
    static void setEchoLevel(LogLevel lowest);

    static constexpr std::size_t kMaxKept = 20000;
};

const char* toString(LogLevel level);

}  // namespace engine
