/*
 * Turns label markup into a flat list of spans, each carrying its full style, so later steps need
 * no knowledge of nesting. The parser walks the bytes once, gathers plain characters in a pending
 * buffer and keeps the open tags as counters and stacks. Whatever changes the style or adds a span
 * of its own first flushes the buffer, which gives the waiting text the style it was read under.
 * Literal builds the same kind of spans without looking at tags.
 */
#include "engine/text/RichTextParser.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Goes byte by byte and keeps the length, so an offset found in the lowered copy also fits the
// original. The unsigned char parameter matters because tolower is undefined for negative values,
// which UTF-8 bytes can give where char is signed.
std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

// A value after '=': quoted ("x" or 'x') up to the closing quote, otherwise up to the next space.
std::optional<std::string> ReadValue(std::string_view text) {
    text = Trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.front() == '"' || text.front() == '\'') {
        const char quote = text.front();
        const std::size_t close = text.find(quote, 1);
        // An opening quote without its partner makes the whole tag invalid, and it then shows as
        // text.
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        return std::string(text.substr(1, close - 1));
    }
    const std::size_t space = text.find_first_of(" \t");
    // With no space found, the length is npos and substr takes the rest.
    return std::string(text.substr(0, space));
}

// The value of "name=..." inside a tag body such as `sprite name="Money" tint=1`.
std::optional<std::string> Attribute(std::string_view body, std::string_view name) {
    const std::string lower = Lower(body);
    std::size_t at = 0;
    while ((at = lower.find(name, at)) != std::string::npos) {
        // The name must start a word and be followed by '=', with spaces allowed between: a search
        // for name skips the one inside rename="x" and goes on.
        const bool startsWord = at == 0 || std::isspace(static_cast<unsigned char>(lower[at - 1])) != 0;
        std::size_t after = at + name.size();
        while (after < lower.size() && lower[after] == ' ') {
            ++after;
        }
        if (startsWord && after < lower.size() && lower[after] == '=') {
            // Read from the original body, as sprite names keep their case.
            return ReadValue(body.substr(after + 1));
        }
        at += name.size();
    }
    return std::nullopt;
}

// Good for one Run, which moves the finished spans out.
class Parser {
public:
    explicit Parser(std::string_view source) : markup(source) {}

    TextSpans Run() {
        std::size_t i = 0;
        while (i < markup.size()) {
            const char c = markup[i];
            if (c == '<') {
                const std::size_t close = markup.find('>', i + 1);
                // A rejected tag costs only its '<', and scanning resumes at the next character.
                // In "a < b <b>c" the first '<' pairs with the only '>', fails as a tag and stays
                // text, and the real <b> is still found.
                if (close != std::string_view::npos && ApplyTag(markup.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            if (c == '\n') {
                LineBreak();
            } else if (c != '\r') {
                pending.push_back(c);
            }
            ++i;
        }
        Flush();
        return std::move(spans);
    }

private:
    bool ApplyTag(std::string_view rawBody) {
        const std::string_view body = Trim(rawBody);
        const std::string lower = Lower(body);
        if (lower == "b") {
            // Flushing before the counter changes keeps the text already read out of the new
            // style.
            Flush();
            ++bold;
            return true;
        }
        if (lower == "/b") {
            return Close(bold);
        }
        if (lower == "nobr") {
            Flush();
            ++noBreak;
            return true;
        }
        if (lower == "/nobr") {
            return Close(noBreak);
        }
        if (lower == "br" || lower == "br/" || lower == "br /") {
            LineBreak();
            return true;
        }
        if (lower == "/color") {
            if (colors.empty()) {
                return false;
            }
            Flush();
            colors.pop_back();
            return true;
        }
        if (lower == "/link") {
            if (links.empty()) {
                return false;
            }
            Flush();
            links.pop_back();
            return true;
        }
        if (lower.starts_with("color=")) {
            const auto value = ReadValue(body.substr(6));
            const auto color = value ? Color::TryParseHtml(*value) : std::nullopt;
            // Checked before the flush and push, so a bad colour leaves the parser's state
            // untouched.
            if (!color) {
                return false;
            }
            Flush();
            colors.push_back(*color);
            return true;
        }
        if (lower.starts_with("link=")) {
            const auto value = ReadValue(body.substr(5));
            if (!value) {
                return false;
            }
            Flush();
            links.push_back(*value);
            return true;
        }
        if (lower.starts_with("sprite")) {
            std::optional<std::string> name;
            if (lower.starts_with("sprite=")) {
                name = ReadValue(body.substr(7));
            } else if (lower.size() > 6 && std::isspace(static_cast<unsigned char>(lower[6])) != 0) {
                name = Attribute(body.substr(6), "name");
            }
            if (!name || name->empty()) {
                return false;
            }
            Flush();
            // The sprite takes the current colour, link and no-break state like any text span.
            TextSpan span = Styled();
            span.spriteName = *name;
            spans.push_back(std::move(span));
            return true;
        }
        return false;
    }

    // Counting rather than using a flag lets tags nest: after <b><b>x</b> the text is still bold
    // until the second </b>.
    bool Close(int& counter) {
        if (counter == 0) {
            return false;
        }
        Flush();
        --counter;
        return true;
    }

    void LineBreak() {
        Flush();
        TextSpan span = Styled();
        span.lineBreak = true;
        spans.push_back(std::move(span));
    }

    // Only the innermost colour and link apply; with no colour open the span's colour stays unset,
    // and the layout falls back to the label's.
    TextSpan Styled() const {
        TextSpan span;
        if (!colors.empty()) {
            span.color = colors.back();
        }
        span.bold = bold > 0;
        span.noBreak = noBreak > 0;
        if (!links.empty()) {
            span.linkId = links.back();
        }
        return span;
    }

    void Flush() {
        if (pending.empty()) {
            return;
        }
        TextSpan span = Styled();
        span.text = std::move(pending);
        // A moved-from string has unspecified content, so it is cleared before reuse.
        pending.clear();
        spans.push_back(std::move(span));
    }

    std::string_view markup;
    TextSpans spans;
    std::string pending;
    std::vector<Color> colors;
    std::vector<std::string> links;
    int bold = 0;
    int noBreak = 0;
};

} // namespace

TextSpans RichTextParser::Parse(std::string_view markup) {
    return Parser(markup).Run();
}

std::string RichTextParser::PlainText(std::string_view markup) {
    std::string result;
    for (const TextSpan& span : Parse(markup)) {
        result += span.lineBreak ? std::string("\n") : span.text;
    }
    return result;
}

// Consecutive breaks stay separate: "a\n\nb" gives a, break, break, b, and an empty text gives no
// spans.
TextSpans RichTextParser::Literal(std::string_view text) {
    TextSpans spans;
    auto textSpan = [](std::string content) {
        TextSpan span;
        span.text = std::move(content);
        return span;
    };
    auto breakSpan = [] {
        TextSpan span;
        span.lineBreak = true;
        return span;
    };
    std::string pending;
    for (const char c : text) {
        if (c == '\n') {
            if (!pending.empty()) {
                spans.push_back(textSpan(std::move(pending)));
                pending.clear();
            }
            spans.push_back(breakSpan());
        } else if (c != '\r') {
            pending.push_back(c);
        }
    }
    if (!pending.empty()) {
        spans.push_back(textSpan(std::move(pending)));
    }
    return spans;
}

} // namespace Engine
