#include "engine/json/JsonReader.hpp"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// Only the tokenizer and its events are used; the long double float type lets integer literals of up to
// about 4900 digits through its range check (the literal's own text is what is kept).
using SaxJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, long double>;

class TreeBuilder final : public nlohmann::json_sax<SaxJson> {
public:
    JsonValue TakeRoot() { return std::move(root); }
    const std::string& Error() const { return error; }

    bool null() override { return Add(JsonValue()); }
    bool boolean(bool value) override { return Add(JsonValue(value)); }
    bool number_integer(number_integer_t value) override { return Add(JsonValue(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(JsonValue(value)); }
    bool number_float(number_float_t, const string_t& literal) override {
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

    JsonValue root;
    std::vector<JsonValue*> open;
    std::string pendingKey;
    std::string error;
};

} // namespace

JsonValue JsonReader::Read(std::string_view text) {
    TreeBuilder builder;
    const bool complete = SaxJson::sax_parse(text.begin(), text.end(), &builder);
    if (!complete) {
        throw JsonError("Invalid JSON: " +
                        (builder.Error().empty() ? std::string("reading stopped") : builder.Error()));
    }
    return builder.TakeRoot();
}

} // namespace Engine
