/*
 * Sends each log entry to one process-wide sink, or to standard error while none is set. The four
 * level functions build a LogEntry and pass it to Write(), the single place where the destination
 * is chosen.
 */
#include "engine/log/Log.hpp"

#include <cstdio>
#include <utility>

namespace Engine {
namespace {

// A local static is built on first use, so code that logs during static initialisation finds a
// constructed sink.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

void WriteToStandardError(const LogEntry& entry) {
    if (entry.context.empty()) {
        // The context appears in parentheses only when there is one, for example "[warning]
        // message (context)".
        std::fprintf(stderr, "[%s] %s\n", ToString(entry.level), entry.message.c_str());
    } else {
        std::fprintf(stderr, "[%s] %s (%s)\n", ToString(entry.level), entry.message.c_str(), entry.context.c_str());
    }
}

} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void Log::Info(std::string_view message, std::string_view context) {
    Write({LogLevel::Info, std::string(message), std::string(context)});
}

void Log::Warning(std::string_view message, std::string_view context) {
    Write({LogLevel::Warning, std::string(message), std::string(context)});
}

void Log::Error(std::string_view message, std::string_view context) {
    Write({LogLevel::Error, std::string(message), std::string(context)});
}

void Log::Exception(const std::exception& error, std::string_view context) {
    Write({LogLevel::Exception, error.what(), std::string(context)});
}

void Log::Write(const LogEntry& entry) {
    if (const Sink& sink = CurrentSink()) {
        sink(entry);
    } else {
        WriteToStandardError(entry);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    // Handing back the old sink lets a caller restore it later.
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace Engine
