#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace SheetImporter {

// Collects the importer's findings and prints each as "FILE:LINE: column "C": message", the
// form build tools and editors understand. Errors fail the import; warnings do not.
class Diagnostics {
public:
    explicit Diagnostics(std::ostream& output) : output(output) {}

    // An empty column leaves the column part out (a finding about a whole row or table).
    void Error(std::string_view file, int line, std::string_view column, std::string_view message);
    void Warning(std::string_view file, int line, std::string_view column, std::string_view message);

    std::size_t ErrorCount() const { return errors; }
    std::size_t WarningCount() const { return warnings; }

private:
    void Write(std::string_view kind, std::string_view file, int line, std::string_view column,
               std::string_view message);

    std::ostream& output;
    std::size_t errors = 0;
    std::size_t warnings = 0;
};

} // namespace SheetImporter
