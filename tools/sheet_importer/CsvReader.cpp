/*
 * Splits CSV text into records in one pass over the characters, with two flags for the state:
 * inside a quoted field, and just past its closing quote. Characters go to the last field of the
 * current record, a comma opens the next field, and a line end outside quotes closes the record.
 * Text after a closing quote stops the pass at once.
 */
#include "CsvReader.hpp"

namespace SheetImporter {
namespace {

// A line that holds just a pair of quotes counts as blank too, because its one field is empty.
bool IsBlank(const CsvRecord& record) {
    return record.fields.size() == 1 && record.fields[0].empty();
}

} // namespace

CsvReader::Result CsvReader::Parse(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    Result result;
    CsvRecord record{1, {std::string()}};
    int line = 1;
    bool quoted = false;
    bool afterClosingQuote = false;
    const auto endRecord = [&] {
        if (!IsBlank(record)) {
            result.records.push_back(std::move(record));
        }
        record = CsvRecord{line, {std::string()}};
        afterClosingQuote = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    record.fields.back().push_back('"');
                    ++i;
                } else {
                    quoted = false;
                    afterClosingQuote = true;
                }
            } else {
                if (c == '\n') {
                    ++line;
                }
                record.fields.back().push_back(c);
            }
            continue;
        }
        if (c == ',') {
            record.fields.emplace_back();
            afterClosingQuote = false;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            // Raised before endRecord, which stamps the counter on the record that follows.
            ++line;
            endRecord();
        } else if (c == '"' && record.fields.back().empty() && !afterClosingQuote) {
            // A quote is special just at the start of a field; in ab"c it stays a plain character.
            quoted = true;
        } else if (afterClosingQuote) {
            result.error = "text after a closing quote";
            result.errorLine = line;
            return result;
        } else {
            record.fields.back().push_back(c);
        }
    }
    if (quoted) {
        result.error = "a quoted field is not closed";
        result.errorLine = record.line;
        return result;
    }
    // The last record may lack a line end. If the text does end with one, the record here is blank
    // and gets dropped.
    endRecord();
    return result;
}

} // namespace SheetImporter
