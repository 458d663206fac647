/*
 * Converts between UTF-8 bytes and code points. Decode walks the text once and records each code
 * point with its byte offset and length, so that the entries cover the input without gaps; Append
 * writes a single code point back as one to four bytes.
 */
#include "engine/text/Utf8.hpp"

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

} // namespace

// The lead byte sets the sequence length, its first payload bits and the smallest value that
// length may encode. Each continuation byte then adds six bits: E2 82 AC gives 0x2, 0x82 and
// finally 0x20AC.
std::vector<CodePoint> Utf8::Decode(std::string_view text) {
    std::vector<CodePoint> result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t value = Replacement;
        char32_t minimum = 0;
        if (lead < 0x80U) {
            value = lead;
        } else if ((lead & 0xE0U) == 0xC0U) {
            length = 2;
            value = lead & 0x1FU;
            minimum = 0x80;
        } else if ((lead & 0xF0U) == 0xE0U) {
            length = 3;
            value = lead & 0x0FU;
            minimum = 0x800;
        } else if ((lead & 0xF8U) == 0xF0U) {
            length = 4;
            value = lead & 0x07U;
            minimum = 0x10000;
        } else {
            // A stray continuation byte or a lead of 0xF8 and above can't start a sequence.
            length = 0;
        }
        // The length test must come first, as it keeps the loop from reading past the end of a
        // truncated sequence.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = IsContinuation(byte);
            value = (value << 6U) | (byte & 0x3FU);
        }
        if (length > 1 && valid) {
            // Rejects overlong forms (C0 80 would give 0, below 0x80), surrogates and values above
            // 0x10FFFF.
            valid = value >= minimum && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        }
        if (!valid) {
            result.push_back({Replacement, i, 1});
            ++i;
            continue;
        }
        result.push_back({value, i, length});
        i += length;
    }
    return result;
}

// The value isn't checked, so callers must keep surrogates and values above 0x10FFFF out.
void Utf8::Append(std::string& text, char32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    if (v < 0x80U) {
        text.push_back(static_cast<char>(v));
    } else if (v < 0x800U) {
        text.push_back(static_cast<char>(0xC0U | (v >> 6U)));
        text.push_back(static_cast<char>(0x80U | (v & 0x3FU)));
    } else if (v < 0x10000U) {
        text.push_back(static_cast<char>(0xE0U | (v >> 12U)));
        text.push_back(static_cast<char>(0x80U | ((v >> 6U) & 0x3FU)));
        text.push_back(static_cast<char>(0x80U | (v & 0x3FU)));
    } else {
        text.push_back(static_cast<char>(0xF0U | (v >> 18U)));
        text.push_back(static_cast<char>(0x80U | ((v >> 12U) & 0x3FU)));
        text.push_back(static_cast<char>(0x80U | ((v >> 6U) & 0x3FU)));
        text.push_back(static_cast<char>(0x80U | (v & 0x3FU)));
    }
}

} // namespace Engine
