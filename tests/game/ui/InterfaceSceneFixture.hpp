#pragma once

// The authored interface in a headless scene with a started game on the small test tables: the
// rules object hands itself to the hub as play starts, as the game does.

#include "engine/render/Image.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/gameplay/GameplayFixture.hpp"
#include "game/scene/InterfaceScene.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Quelt::Testing {

class InterfaceSceneTest : public ::testing::Test {
protected:
    InterfaceSceneTest();

    // Starts play; the interface is bound during the start.
    void StartGame();
    void Settle(double seconds = 1.0) { driver.RunSeconds(seconds); }
    bool Tap(const std::string& path);
    Engine::SceneObject& Get(const std::string& path) { return driver.Get("Interface/" + path); }
    // The last frame drawn by the software renderer at the reference size.
    Engine::Image Render() const;
    // Writes the picture under the build folder's test output and returns its path.
    static std::string Save(const Engine::Image& image, const std::string& name);

    // Filled by the scene builder, which the driver runs as it is made.
    InterfaceScene::Parts parts;
    Engine::HeadlessDriver driver;
    Engine::InterfaceSystem interface;
    ConfigurationTables tables;
    std::shared_ptr<const GameConfiguration> configuration;
    Gameplay* gameplay = nullptr;
    Engine::DateTime now = Engine::DateTime(2030, 1, 1, 12, 0, 0);
};

} // namespace Quelt::Testing
