#pragma once

// One launch of the whole game in the headless application over a profile folder that outlives
// it, so a second session over the same folder is a restart.

#include "engine/testing/HeadlessDriver.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace Quelt {
class Gameplay;
class GameState;
class MainUI;
} // namespace Quelt

namespace Quelt::EndToEnd {

class GameSession {
public:
    explicit GameSession(const std::filesystem::path& profile);

    Engine::HeadlessDriver& Driver() { return driver; }
    Gameplay& Rules();
    GameState& State();
    MainUI& Hub();

    // Runs frames until play has started and the loading screen has gone; false if it never does.
    bool RunUntilPlaying(int maximumFrames = 600);
    // A click through the pointer input at the object below "Interface/"; false when covered.
    bool Click(std::string_view path);
    // The same at an object found by other means (a pooled row has the template's name).
    bool Click(const Engine::SceneObject& object);
    // A click through the pointer input at a canvas point (y down).
    void ClickAt(Engine::Vector2 point) { driver.Click(point); }
    // Runs frames until the interface's tweens have settled.
    void Settle(double seconds = 0.6) { driver.RunSeconds(seconds); }
    // The text of the label at (or below) the object below "Interface/".
    std::string Label(std::string_view path) const;
    // Draws the frame, writes it under the build folder's test output, and tells whether anything
    // was drawn.
    bool SavePicture(const std::string& name);

private:
    static Engine::HeadlessDriverOptions OptionsFor(const std::filesystem::path& profile);

    Engine::HeadlessDriver driver;
};

} // namespace Quelt::EndToEnd
