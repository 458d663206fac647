/*
 * Runs the built sheet importer as a child process on a scratch copy of fixture data and checks
 * its exit code, its error output and the JSON it writes. ImportRun prepares the copy, Run starts
 * the program and gathers an ImportResult, and the tests judge that result. The valid data is also
 * loaded through SheetsData and built into a configuration, so the importer and the loader are
 * checked against each other. The JSON lies in the scratch directory, so an ImportRun has to stay
 * alive while its result's path is read.
 */
#include "game/data/SheetsData.hpp"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this; it is handed to posix_spawn so the child gets
// the same environment as the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path fixtures = fs::path(BRINDLEWOOD_SOURCE_DIR) / "tests/game/data/importer_fixtures";
// The program is taken from the build tree, so it has to be built before these tests run.
const fs::path importer = fs::path(BRINDLEWOOD_BINARY_DIR) / "tools/sheet_importer";

struct ImportResult {
    // Stays -1 when the program could not be started or was ended by a signal, so neither can pass
    // for a real exit code.
    int exitCode = -1;
    std::string messages;
    fs::path json;
};

// Gives an empty string when the file can't be opened. Binary mode keeps the bytes as they were
// written.
std::string ReadFile(const fs::path& path) {
    std::ifstream input(path, std::ios::binary);
    std::stringstream content;
    content << input.rdbuf();
    return content.str();
}

// A copy of the valid fixture data with one file replaced, imported by the real program.
class ImportRun {
public:
    explicit ImportRun(const fs::path& replacement = {}) {
        // The process id keeps test processes running side by side apart, and the counter
        // separates the runs within one process.
        directory = fs::temp_directory_path() /
                    ("brindlewood_import_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // An earlier process with the same id may have left a directory behind, and its old
        // asset.json would upset the check that a failed import writes none.
        fs::remove_all(directory);
        fs::copy(fixtures / "valid", directory, fs::copy_options::recursive);
        if (!replacement.empty()) {
            // The extension picks the folder and the file name stays, so
            // broken/bad_number/foods.csv takes the place of sheets/foods.csv, and general.json
            // that of config/general.json.
            const char* folder = replacement.extension() == ".json" ? "config" : "sheets";
            fs::copy_file(replacement, directory / folder / replacement.filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
    ~ImportRun() { fs::remove_all(directory); }

    ImportResult Run() const {
        ImportResult result;
        result.json = directory / "asset.json";
        const fs::path messages = directory / "messages.txt";
        // These strings need names of their own: argv holds bare pointers into them, which must
        // stay valid until the program is started.
        const std::string program = importer.string(), sheets = (directory / "sheets").string(),
                          config = (directory / "config").string(), json = result.json.string();
        // By convention the first entry is the program itself, and the null pointer marks the end
        // of the list.
        const char* argv[] = {program.c_str(), "--sheets", sheets.c_str(), "--config",
                              config.c_str(),  "--json",   json.c_str(),   nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Sends the child's standard error to a file. Unlike a pipe, a file can't fill up and
        // block the child while the parent waits for it to end.
        posix_spawn_file_actions_addopen(&actions, 2, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ) == 0) {
            int status = 0;
            // Waiting comes before the messages are read, so the file is complete by then, and no
            // finished child is left uncollected.
            waitpid(child, &status, 0);
            result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        result.messages = ReadFile(messages);
        return result;
    }

private:
    static inline int counter = 0;
    fs::path directory;
};

TEST(SheetImporter, ValidDataImportsAndLoads) {
    const ImportRun run;
    const ImportResult result = run.Run();
    // Stops the test here on failure, since the steps below need the JSON file; the importer's own
    // messages are shown as the reason.
    ASSERT_EQ(result.exitCode, 0) << result.messages;
    EXPECT_EQ(result.messages, "");
    const Quelt::SheetsData sheets = Quelt::SheetsData::FromJson(ReadFile(result.json));
    ASSERT_EQ(sheets.Jobs.size(), 2u);
    EXPECT_EQ(sheets.Jobs[1].name, "Clerk, Junior"); // a quoted field keeps its comma
    EXPECT_EQ(sheets.Jobs[1].salary, Quelt::BigRational("7.25"));
    ASSERT_EQ(sheets.Jobs[1].requiredEducations.size(), 1u);
    EXPECT_EQ(sheets.Jobs[1].requiredEducations[0].educationId, "school");
    EXPECT_EQ(sheets.Educations[0].Degrees.size(), 2u);
    EXPECT_EQ(sheets.Businesses[0].levels.size(), 2u);
    // The comma belongs to the parameter text, which reaches the sheet unsplit and unconverted.
    EXPECT_EQ(sheets.Tasks[2].parameters, "1,500.75");
    EXPECT_EQ(sheets.Foods[1].Sprite, "🍎");
    const auto configuration = sheets.BuildGameConfiguration();
    // Compares addresses: the requirement must point at the education inside this configuration,
    // not at an equal copy.
    EXPECT_EQ(configuration->Jobs()[1].EducationsRequirements[0].Education, &configuration->Educations()[0]);
    EXPECT_EQ(configuration->GetEducationDegreeTitle(1), "Certificate");
}

TEST(SheetImporter, EveryErrorNamesFileLineAndColumnAndFailsTheImport) {
    struct Case {
        const char* fixture;
        const char* file;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"unknown_column", "foods.csv", {"foods.csv:1: error: column \"calories\": unknown column"}},
        {"missing_column", "foods.csv", {"foods.csv:1: error: column \"price\": missing column"}},
        {"bad_number",
         "foods.csv",
         {"foods.csv:2: error: column \"restored_hunger\": \"ten\" is not a whole number",
          "foods.csv:3: error: column \"price\": \"5 dollars\" is not a money amount"}},
        {"unknown_reference",
         "job_education_requirements.csv",
         {"job_education_requirements.csv:2: error: column \"education_id\": \"college\" is not the id of any row of "
          "educations.csv"}},
        {"empty_table", "fridge_levels.csv", {"fridge_levels.csv:1: error: the table is empty"}},
        {"short_row", "foods.csv", {"foods.csv:2: error: the row has 5 fields, the header 6"}},
        {"bad_task",
         "tasks.csv",
         {"tasks.csv:2: error: column \"category\": \"Daily\" is not a task category",
          "tasks.csv:3: error: column \"type\": \"fly_x_times\" is not a task kind",
          "tasks.csv:4: error: column \"parameters\": eat_x_food takes 2 parameters, the row has 1",
          "tasks.csv:5: error: column \"parameters\": \"pizza\" is not the id of any row of foods",
          "tasks.csv:6: error: column \"parameters\": \"luck\" is not the id of any row of stats",
          "tasks.csv:7: error: column \"parameters\": \"many\" is not a number"}},
        {"unknown_setting",
         "general.json",
         {"general.json:1: error: key \"deposit_payout_interval\": unknown key",
          "general.json:1: error: key \"deposit_payout_interval_seconds\": missing key",
          "general.json:1: error: key \"default_action_duration\": must be a number"}},
        {"duplicate_id", "foods.csv", {"foods.csv:3: error: column \"id\": duplicate id \"apple\" (first on line 2)"}},
    };
    for (const Case& c : cases) {
        // Each case starts from a new valid copy, so the one replaced file is the sole cause of
        // its errors.
        const ImportRun run(fixtures / "broken" / c.fixture / c.file);
        const ImportResult result = run.Run();
        EXPECT_EQ(result.exitCode, 1) << c.fixture;
        for (const std::string& message : c.messages) {
            // Looks for each message as a part of the output, so order and further lines don't
            // matter.
            EXPECT_NE(result.messages.find(message), std::string::npos) << c.fixture << ":\n" << result.messages;
        }
        EXPECT_NE(result.messages.find("the game data was not imported"), std::string::npos) << c.fixture;
        // A failed import must leave no asset behind that a later step could pick up.
        EXPECT_FALSE(fs::exists(result.json)) << c.fixture;
    }
}

// A warning is reported like an error, with file, line and column, but the exit code stays 0 and
// the JSON is still written.
TEST(SheetImporter, TaskWithTargetZeroIsOnlyAWarning) {
    const ImportRun run(fixtures / "broken/zero_target/tasks.csv");
    const ImportResult result = run.Run();
    EXPECT_EQ(result.exitCode, 0) << result.messages;
    EXPECT_NE(result.messages.find("tasks.csv:3: warning: column \"parameters\": the target of this read_x_books task "
                                   "is 0"),
              std::string::npos)
        << result.messages;
    EXPECT_TRUE(fs::exists(result.json));
}

} // namespace
