#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One decoded code point and where its bytes sit in the text.
struct CodePoint {
    char32_t value = 0;
    std::size_t offset = 0;
    std::size_t length = 0;
};

// UTF-8 decoding for the text layout. Broken sequences decode to U+FFFD one byte at a time, so any byte
// string is safe to lay out.
class Utf8 {
public:
    static std::vector<CodePoint> Decode(std::string_view text);
    static void Append(std::string& text, char32_t value);
};

} // namespace Engine
