/*
 * Counts each finding by severity and writes it to the stream at once, with no list kept. A bad
 * salary cell prints as: data/jobs.csv:3: error: column "salary": message. The kind stands between
 * the line number and the column.
 */
#include "Diagnostics.hpp"

namespace SheetImporter {

void Diagnostics::Error(std::string_view file, int line, std::string_view column, std::string_view message) {
    ++errors;
    Write("error", file, line, column, message);
}

void Diagnostics::Warning(std::string_view file, int line, std::string_view column, std::string_view message) {
    ++warnings;
    Write("warning", file, line, column, message);
}

void Diagnostics::Write(std::string_view kind, std::string_view file, int line, std::string_view column,
                        std::string_view message) {
    output << file << ':' << line << ": " << kind << ": ";
    if (!column.empty()) {
        output << "column \"" << column << "\": ";
    }
    output << message << '\n';
}

} // namespace SheetImporter
