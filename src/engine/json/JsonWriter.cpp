/*
 * Produces JSON text by walking a value tree recursively and appending to a single string. Value()
 * picks the form by kind, and Array() and Object() call it again for their items, one level
 * deeper. Separator() runs before each item and Close() after the last, so commas and line breaks
 * are decided in those two places, and compact and indented output share one path. Strings are
 * checked byte by byte on the way out, keys included.
 */
#include "engine/json/JsonWriter.hpp"

#include <cstdint>

namespace Engine {
namespace {

constexpr const char* ReplacementCharacter = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence starting at text[position], or 0 when it is not valid.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t position) {
    // Plain char may be signed, in which case bytes from 0x80 up would be negative and miss the
    // ranges below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(position);
    std::size_t length = 0;
    std::uint32_t lowestNext = 0x80;
    std::uint32_t highestNext = 0xBF;
    // Lead bytes 0xC0 and 0xC1 could only start overlong forms, so they fall through to 0 together
    // with stray continuation bytes (0x80 to 0xBF).
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowestNext = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        highestNext = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowestNext = lead == 0xF0 ? 0x90 : 0x80;
        highestNext = lead == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // Must come before the following bytes are looked at: a sequence cut off by the end of the
    // text is invalid.
    if (position + length > text.size()) {
        return 0;
    }
    // Only the second byte has limits that depend on the lead byte; the loop below holds the
    // remaining ones to the plain continuation range.
    if (byte(position + 1) < lowestNext || byte(position + 1) > highestNext) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(position + i) < 0x80 || byte(position + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Holds the output of one write. Each method only appends, so the order of calls is the order of
// the text.
class TextWriter {
public:
    explicit TextWriter(bool indented) : indented(indented) {}

    // The depth is the level of the line this value stands on. A container puts its items at depth
    // + 1 and its closing bracket back at depth.
    void Value(const JsonValue& value, int depth) {
        switch (value.Kind()) {
        case JsonKind::Null:
            out += "null";
            break;
        case JsonKind::Bool:
            out += value.AsBool() ? "true" : "false";
            break;
        case JsonKind::Number:
            out += value.NumberLiteral();
            break;
        case JsonKind::String:
            String(value.AsString());
            break;
        case JsonKind::Array:
            Array(value.AsArray(), depth);
            break;
        case JsonKind::Object:
            Object(value.AsObject(), depth);
            break;
        }
    }

    // Moves the text out, so it is the last call on a writer.
    std::string Take() { return std::move(out); }

    void Object(const JsonObject& object, int depth) {
        out += '{';
        bool first = true;
        for (const JsonMember& member : object) {
            Separator(first, depth + 1);
            String(member.key);
            out += indented ? ": " : ":";
            Value(member.value, depth + 1);
        }
        // An empty object gets no line break and stays "{}" in indented text too.
        Close(object.Empty(), depth, '}');
    }

private:
    void Array(const JsonArray& array, int depth) {
        out += '[';
        bool first = true;
        for (const JsonValue& item : array) {
            Separator(first, depth + 1);
            Value(item, depth + 1);
        }
        Close(array.Empty(), depth, ']');
    }

    // Starts an item: a comma unless it is the first, then a new line. The flag belongs to the
    // caller's loop and is cleared here. Indented, [1,2] becomes "[", "    1,", "    2" and "]" on
    // four lines.
    void Separator(bool& first, int depth) {
        if (!first) {
            out += ',';
        }
        first = false;
        NewLine(depth);
    }

    void Close(bool empty, int depth, char bracket) {
        if (!empty) {
            NewLine(depth);
        }
        out += bracket;
    }

    // Does nothing in compact mode, which lets the callers ask for a line break without checking
    // the mode.
    void NewLine(int depth) {
        if (indented) {
            out += '\n';
            out.append(static_cast<std::size_t>(depth) * 4, ' ');
        }
    }

    void String(const std::string& text) {
        static constexpr char hex[] = "0123456789abcdef";
        out += '"';
        for (std::size_t i = 0; i < text.size();) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c >= 0x80) {
                // A valid sequence is copied whole, and i moves past all its bytes so that none of
                // them is taken for a new lead byte.
                if (const std::size_t length = Utf8SequenceLength(text, i)) {
                    out.append(text, i, length);
                    i += length;
                } else {
                    // Only one byte is given up, and reading resumes at the next. For 0xC3
                    // followed by 'A', the first byte is replaced and the 'A' survives.
                    out += ReplacementCharacter;
                    ++i;
                }
                continue;
            }
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
            }
            ++i;
        }
        out += '"';
    }

    bool indented;
    std::string out;
};

} // namespace

std::string JsonWriter::Write(const JsonValue& value, bool indented) {
    TextWriter writer(indented);
    writer.Value(value, 0);
    return writer.Take();
}

// Starts at Object() directly, so the caller's object need not be copied into a JsonValue first.
std::string JsonWriter::Write(const JsonObject& object, bool indented) {
    TextWriter writer(indented);
    writer.Object(object, 0);
    return writer.Take();
}

} // namespace Engine
