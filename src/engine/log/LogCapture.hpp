#pragma once

#include "engine/log/Log.hpp"

#include <string_view>
#include <vector>

namespace Engine {

// Collects every log entry while it lives (and keeps them off standard error).
// Captures nest: the newest one receives the entries, the previous sink returns after it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    // Whether any entry of the level (any level when unset) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
    Log::Sink previous;
};

} // namespace Engine
