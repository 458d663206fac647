#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    // Name of the object the message is about (a scene object, a table); may be empty.
    std::string context;
};

// The game's one log. Messages go to standard error unless a LogCapture is
// listening, which is how tests read what was logged without the noise.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message, std::string_view context = {});
    static void Warning(std::string_view message, std::string_view context = {});
    static void Error(std::string_view message, std::string_view context = {});
    // Logs an exception by its message, as the platform's exception log does.
    static void Exception(const std::exception& error, std::string_view context = {});
    static void Write(const LogEntry& entry);

    // Replaces the standard-error output; an empty sink restores it. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

const char* ToString(LogLevel level);

} // namespace Engine
