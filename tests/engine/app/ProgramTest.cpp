// The program itself, started as a player or a script would: its command line, its exit codes and its
// headless picture.
#include "engine/files/TemporaryFolder.hpp"
#include "engine/render/Image.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <SDL_image.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

// POSIX leaves it to the program to declare this variable. Passing it on lets the child run with
// the test's own environment.
extern char** environ;

namespace {

// The exit code stays -1 if the child could not be started or was ended by a signal. A normal exit
// gives 0 to 255, so the two cannot be mixed up.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A missing or empty file gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ProgramTest : public ::testing::Test {
protected:
    static std::filesystem::path Program() { return std::filesystem::path(BRINDLEWOOD_BINARY_DIR) / "src/brindlewood"; }

    // Starts the program with the arguments (no shell in between) and waits for it.
    Outcome Start(const std::vector<std::string>& arguments) const {
        const std::string program = Program().string();
        if (!std::filesystem::exists(program)) {
            // FAIL would return without a value, which only a void function allows, so the failure
            // is added and a default Outcome returned.
            ADD_FAILURE() << "build the program first: " << program;
            return {};
        }
        const std::string out = (folder.Path() / "stdout").string();
        const std::string err = (folder.Path() / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output and error go to files, so there is no pipe that could fill
        // up and block it during the wait. Both are truncated at each start, so an Outcome holds
        // the text of its own run only.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The argument array needs pointers to writable characters, hence the copies. The pointers
        // are taken only once this vector has its final size, because growing it could move the
        // strings and leave the pointers dangling.
        std::vector<std::string> owned{program};
        owned.insert(owned.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : owned) {
            argv.push_back(argument.data());
        }
        // The array has to end with a null pointer, as it is passed without a length.
        argv.push_back(nullptr);
        pid_t child = 0;
        const int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        Outcome outcome;
        int status = 0;
        // posix_spawn returns 0 on success and an error number otherwise. The order of the tests
        // matters: the status means something only after waitpid has returned this child, and an
        // exit code exists only if the child exited normally.
        if (started == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
            outcome.exitCode = WEXITSTATUS(status);
        }
        // Read after the wait, when the child has finished writing.
        outcome.out = ReadAll(out);
        outcome.err = ReadAll(err);
        return outcome;
    }

    Engine::TemporaryFolder folder;
};

TEST_F(ProgramTest, HelpListsTheOptions) {
    const Outcome outcome = Start({"--help"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.out.starts_with("Usage: brindlewood [options]")) << outcome.out;
    EXPECT_NE(outcome.out.find("--screenshot FILE"), std::string::npos);
}

TEST_F(ProgramTest, BadOptionsExplainThemselvesAndShowTheHelp) {
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--windowed"}, "brindlewood: unknown option '--windowed'\n"},
        {{"--headless", "--seconds", "-3"}, "brindlewood: --seconds must be more than 0 and at most 86400, not -3\n"},
        {{"--profile"}, "brindlewood: --profile needs a value\n"},
    };
    for (const auto& entry : cases) {
        const Outcome outcome = Start(entry.arguments);
        // A bad command line exits with 2, which sets it apart from the 1 of a run that failed.
        // Message and help both go to standard error, so standard output stays empty for a calling
        // script.
        EXPECT_EQ(outcome.exitCode, 2) << entry.message;
        EXPECT_TRUE(outcome.err.starts_with(entry.message)) << outcome.err;
        EXPECT_NE(outcome.err.find("Usage: brindlewood"), std::string::npos);
        EXPECT_TRUE(outcome.out.empty());
    }
}

TEST_F(ProgramTest, AHeadlessRunDrawsItsLastFrameAndKeepsItsProfile) {
    const std::filesystem::path picture = folder.Path() / "last frame.png";
    // Neither of the two levels exists yet, so the program has to create both.
    const std::filesystem::path profile = folder.Path() / "new" / "profile";
    const Outcome outcome =
        Start({"--headless", "--seconds", "0.5", "--screenshot", picture.string(), "--profile", profile.string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_TRUE(std::filesystem::exists(profile / "preferences.db"));
    SDL_Surface* surface = IMG_Load(picture.string().c_str());
    ASSERT_NE(surface, nullptr) << outcome.err;
    const Engine::Image frame = Engine::Image::FromSurface(surface);
    // The surface belongs to the test and is freed once the image has been made from it.
    SDL_FreeSurface(surface);
    EXPECT_EQ(frame.Width(), 540);
    EXPECT_EQ(frame.Height(), 960);
    // The right size alone would not show that anything was drawn.
    EXPECT_FALSE(Engine::HeadlessDriver::IsBlank(frame));
}

TEST_F(ProgramTest, APictureThatCannotBeWrittenFailsTheRun) {
    const std::filesystem::path picture = folder.Path() / "no such folder" / "frame.png";
    const Outcome outcome = Start({"--headless", "--seconds", "0.1", "--screenshot", picture.string(), "--profile",
                                   (folder.Path() / "profile").string()});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find("could not be written"), std::string::npos) << outcome.err;
    // The folder for a picture is not created on demand, unlike the profile folder.
    EXPECT_FALSE(std::filesystem::exists(picture.parent_path()));
}

} // namespace
