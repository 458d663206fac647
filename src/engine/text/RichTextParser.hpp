#pragma once

#include "engine/text/TextSpan.hpp"

#include <string_view>

namespace Engine {

// Reads the markup of rich-text labels into styled spans:
//   <color=#RRGGBB>...</color> (also #RGB, #RRGGBBAA and colour names), nested, </color> restores the outer one;
//   <sprite name="X">, <sprite name=X> and <sprite="X"> place the registry's sprite X inline;
//   <nobr>...</nobr> keeps its words on one line; <b>...</b> bold;
//   <link="id">...</link> (also <link=id>) marks the text as a link with that id;
//   <br> and "\n" break the line.
// A '<' that does not open one of these tags, and a closing tag with nothing open, show as written.
class RichTextParser {
public:
    static TextSpans Parse(std::string_view markup);
    // The text with every tag removed and sprites dropped (what a reader would see, less the pictures).
    static std::string PlainText(std::string_view markup);
    // One span holding the text as written (for labels with rich text off), line breaks still split it.
    static TextSpans Literal(std::string_view text);
};

} // namespace Engine
