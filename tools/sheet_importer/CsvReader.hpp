#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SheetImporter {

struct CsvRecord {
    int line = 0; // the line the record starts on, from 1
    std::vector<std::string> fields;
};

// Reads comma-separated text: fields may be quoted with '"' (a doubled quote inside stands for
// one) and may then hold commas and line breaks. A leading byte-order mark, CR LF line ends
// and blank lines are accepted.
class CsvReader {
public:
    struct Result {
        std::vector<CsvRecord> records;
        // Set when the text is malformed (an unterminated quote, text after a closing quote).
        std::optional<std::string> error;
        int errorLine = 0;
    };

    static Result Parse(std::string_view text);
};

} // namespace SheetImporter
