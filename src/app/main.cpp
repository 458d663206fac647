/*
 * Parses the command line, plays the game scene in an Application and turns the outcome into an
 * exit code: 0 for success or help, 1 for a failed run or screenshot, 2 for bad arguments.
 */
#include "game/scene/GameScene.hpp"
#include "engine/app/Application.hpp"
#include "engine/app/CommandLine.hpp"

#include <cstdio>
#include <exception>

namespace {

constexpr const char* ProgramName = "brindlewood";

// The scene the program plays: the whole game.
const Engine::Application::SceneBuilder BuildScene = Quelt::GameScene::Build;

int Play(const Engine::CommandLine& line) {
    Engine::Application application(line.options);
    application.LoadScene(BuildScene);
    application.Run(line.seconds);
    // The picture is taken while the application still exists; its destructor delivers the quit
    // notification on return.
    if (!line.screenshot.empty()) {
        if (!application.SaveFrame(line.screenshot)) {
            std::fprintf(stderr, "%s: the screenshot %s could not be written\n", ProgramName,
                         line.screenshot.string().c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Engine::CommandLine line;
    try {
        line = Engine::CommandLine::Parse(argc, argv);
    } catch (const Engine::CommandLine::Error& error) {
        std::fprintf(stderr, "%s: %s\n\n%s", ProgramName, error.what(), Engine::CommandLine::Help(ProgramName).c_str());
        return 2;
    }
    if (line.showHelp) {
        std::fputs(Engine::CommandLine::Help(ProgramName).c_str(), stdout);
        return 0;
    }
    try {
        // Catching here makes the stack unwind, so the application is torn down before the message
        // is printed.
        return Play(line);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, error.what());
        return 1;
    }
}
