/*
 * Records log entries by installing itself as the log's sink on construction and putting the
 * former sink back on destruction. The queries search the recorded messages, not their contexts.
 */
#include "engine/log/LogCapture.hpp"

#include <algorithm>

namespace Engine {

LogCapture::LogCapture() {
    // The sink holds this object's address, so the capture must stay in place while installed.
    previous = Log::SetSink([this](const LogEntry& entry) { entries.push_back(entry); });
}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order, or an outdated sink would be restored.
    Log::SetSink(std::move(previous));
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.message.find(text) != std::string::npos;
    });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [&](const LogEntry& entry) { return entry.level == level; }));
}

} // namespace Engine
