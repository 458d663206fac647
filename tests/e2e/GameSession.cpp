/*
 * Wraps a headless run of the game so that tests can find its main objects, click by path and wait
 * for play to begin. The constructor builds the game scene over the given profile, and the other
 * methods work on whatever scene the driver holds at the time of the call.
 */
#include "GameSession.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/manager/GameManager.hpp"
#include "game/manager/SavingHandler.hpp"
#include "game/scene/GameScene.hpp"
#include "game/ui/MainUI.hpp"

namespace Quelt::EndToEnd {

// Static because it runs while the driver member is still being constructed.
Engine::HeadlessDriverOptions GameSession::OptionsFor(const std::filesystem::path& profile) {
    Engine::HeadlessDriverOptions options;
    options.profileFolder = profile;
    return options;
}

GameSession::GameSession(const std::filesystem::path& profile) : driver(OptionsFor(profile), GameScene::Build) {}

// Looked up on every call instead of being kept, since a restart within the game replaces the
// scene and its components.
Gameplay& GameSession::Rules() {
    return driver.GetComponent<Gameplay>("GameManager");
}

GameState& GameSession::State() {
    return Rules().GameState();
}

MainUI& GameSession::Hub() {
    return driver.GetComponent<MainUI>("Interface");
}

bool GameSession::RunUntilPlaying(int maximumFrames) {
    // The saving hook is attached in the frame the loading screen goes.
    return driver.RunUntil([this] { return driver.FindComponent<SavingHandler>("GameManager") != nullptr; },
                           maximumFrames);
}

bool GameSession::Click(std::string_view path) {
    return driver.Click("Interface/" + std::string(path));
}

bool GameSession::Click(const Engine::SceneObject& object) {
    const Engine::InterfaceRect* rect = Engine::InterfaceRect::Of(object);
    if (rect == nullptr) {
        return false;
    }
    const Engine::Vector2 centre = rect->LocalToWorld().Apply(rect->GetRect().Center());
    // The raycast comes before the click, which may itself open or close what lies at this point.
    const Engine::SceneObject* hit = Engine::PointerDispatcher::Raycast(driver.GetScene(), centre);
    const bool reached =
        hit != nullptr && (hit == &object || hit->IsDescendantOf(object) || object.IsDescendantOf(*hit));
    // World points have y upwards and the driver's click has y downwards: on a canvas 1000 high,
    // 300 becomes 700. The click is sent even when the object is covered.
    driver.Click(Engine::Vector2{centre.x, Engine::Canvas::ReferenceSize.y - centre.y});
    return reached;
}

std::string GameSession::Label(std::string_view path) const {
    return driver.GetLabelText("Interface/" + std::string(path));
}

bool GameSession::SavePicture(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(BRINDLEWOOD_BINARY_DIR) / "test-output" / "e2e";
    std::filesystem::create_directories(folder);
    const Engine::Image picture = driver.CaptureFrame();
    // A blank picture is still written, so it can be looked at, but the result is false.
    return driver.SaveFrame(folder / name) && !Engine::HeadlessDriver::IsBlank(picture);
}

} // namespace Quelt::EndToEnd
