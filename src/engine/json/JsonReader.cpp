#include "engine/json/JsonReader.hpp"

#include "engine/json/JsonNumberText.hpp"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// Only the tokenizer and its events are used. The tokenizer refuses a number beyond its float type's
// range; long double lets literals of up to about 4900 digits through, and longer ones take the second
// pass of JsonReader::Read. Either way the literal's own text is what is kept.
using SaxJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, long double>;

class TreeBuilder final : public nlohmann::json_sax<SaxJson> {
public:
    TreeBuilder() = default;
    // For a text whose number literals were set aside: the n-th number met is given the n-th literal.
    explicit TreeBuilder(const std::vector<std::string>* setAsideLiterals) : setAsideLiterals(setAsideLiterals) {}

    JsonValue TakeRoot() { return std::move(root); }
    const std::string& Error() const { return error; }

    bool null() override { return Add(JsonValue()); }
    bool boolean(bool value) override { return Add(JsonValue(value)); }
    bool number_integer(number_integer_t value) override {
        return setAsideLiterals ? AddSetAside() : Add(JsonValue(value));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return setAsideLiterals ? AddSetAside() : Add(JsonValue(value));
    }
    bool number_float(number_float_t, const string_t& literal) override {
        if (setAsideLiterals) {
            return AddSetAside();
        }
        // The tokenizer stores the point as the C locale's decimal point; a literal's only other
        // characters are digits, signs and the exponent mark.
        std::string text = literal;
        for (char& c : text) {
            if (!(c >= '0' && c <= '9') && c != '-' && c != '+' && c != 'e' && c != 'E') {
                c = '.';
            }
        }
        return Add(JsonValue::NumberFromLiteral(text));
    }
    bool string(string_t& value) override { return Add(JsonValue(std::move(value))); }
    bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return Open(JsonValue(JsonObject())); }
    bool key(string_t& name) override {
        pendingKey = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonValue(JsonArray())); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override {
        std::string message = failure.what();
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest says what and where.
        if (const std::size_t tagEnd = message.find("] ");
            message.starts_with("[json.") && tagEnd != std::string::npos) {
            message.erase(0, tagEnd + 2);
        }
        return Fail(message);
    }

private:
    JsonValue* Place(JsonValue value) {
        if (open.empty()) {
            root = std::move(value);
            return &root;
        }
        JsonValue& parent = *open.back();
        if (parent.IsArray()) {
            return &parent.AsArray().Append(std::move(value));
        }
        return &parent.AsObject().Set(pendingKey, std::move(value));
    }

    bool Add(JsonValue value) {
        Place(std::move(value));
        return true;
    }

    bool AddSetAside() {
        if (numbersMet >= setAsideLiterals->size()) {
            return Fail("a number was found that the first pass did not see");
        }
        return Add(JsonValue::NumberFromLiteral((*setAsideLiterals)[numbersMet++]));
    }

    bool Open(JsonValue container) {
        if (open.size() >= static_cast<std::size_t>(JsonValue::MaxDepth)) {
            return Fail("JSON nested deeper than " + std::to_string(JsonValue::MaxDepth) + " levels");
        }
        // Only the innermost open container grows, so the pointers to its ancestors stay valid.
        open.push_back(Place(std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }

    const std::vector<std::string>* setAsideLiterals = nullptr;
    std::size_t numbersMet = 0;
    JsonValue root;
    std::vector<JsonValue*> open;
    std::string pendingKey;
    std::string error;
};

bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The text with every valid number literal outside strings replaced by 0, and those literals in order.
// The replacement keeps the text's structure, so it reads exactly when the original would have.
struct NumbersSetAside {
    std::string text;
    std::vector<std::string> literals;
};

NumbersSetAside SetNumbersAside(std::string_view text) {
    NumbersSetAside result;
    result.text.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            const std::size_t length = (c == '\\' && i + 1 < text.size()) ? 2 : 1;
            result.text.append(text, i, length);
            inString = c != '"';
            i += length;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i;
            while (end < text.size() && IsNumberCharacter(text[end])) {
                ++end;
            }
            const std::string_view token = text.substr(i, end - i);
            if (JsonNumberText::IsLiteral(token)) {
                result.literals.emplace_back(token);
                result.text += '0';
            } else {
                result.text += token;
            }
            i = end;
        } else {
            inString = c == '"';
            result.text += c;
            ++i;
        }
    }
    return result;
}

JsonValue ReadWith(TreeBuilder& builder, std::string_view text) {
    if (!SaxJson::sax_parse(text.begin(), text.end(), &builder)) {
        throw JsonError("Invalid JSON: " +
                        (builder.Error().empty() ? std::string("reading stopped") : builder.Error()));
    }
    return builder.TakeRoot();
}

} // namespace

JsonValue JsonReader::Read(std::string_view text) {
    TreeBuilder builder;
    try {
        return ReadWith(builder, text);
    } catch (const JsonError&) {
        if (builder.Error().find("number overflow") == std::string::npos) {
            throw;
        }
    }
    // A number too large for the tokenizer: read again with every number set aside.
    const NumbersSetAside setAside = SetNumbersAside(text);
    TreeBuilder secondPass(&setAside.literals);
    return ReadWith(secondPass, setAside.text);
}

} // namespace Engine
