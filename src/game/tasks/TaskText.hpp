/*
 * Trims and compares task row text without copying it.
 */
#pragma once

#include <cctype>
#include <string_view>

namespace Quelt {

// Small text helpers for reading task rows.
inline std::string_view TrimTaskText(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative char values, which non-ASCII bytes
    // can be.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// ASCII letters compared without regard to case.
inline bool TaskTextEqualsIgnoreCase(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(left[i])) != std::tolower(static_cast<unsigned char>(right[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace Quelt
