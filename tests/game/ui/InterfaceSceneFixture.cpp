/*
 * Puts the interface into a headless driver, starts a game in it on request, and lets tests tap
 * objects and take pictures. The scene is built during construction; starting the game then makes
 * the rules object, gives it a clock and the hub, and builds the tables into a configuration.
 * Changes to the tables therefore belong before the start.
 */
#include "InterfaceSceneFixture.hpp"

#include "engine/render/Renderer.hpp"
#include "engine/render/SoftwareCanvas.hpp"
#include "engine/text/FontLibrary.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/MainUI.hpp"

#include <SDL_image.h>
#include <filesystem>

namespace Quelt::Testing {

// Members are set up in declaration order: parts exists before the driver's builder writes to it,
// and the driver before the interface asks for its runtime.
InterfaceSceneTest::InterfaceSceneTest()
    : driver([this](Engine::Scene& scene) { parts = InterfaceScene::Build(scene); }), interface(driver.GetRuntime()) {
    tables.jobs[0].Icon = "\xF0\x9F\x8D\xBD\xEF\xB8\x8F"; // plate and cutlery
    tables.jobs[1].Icon = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x8D\xB3";
}

void InterfaceSceneTest::StartGame() {
    // As at start-up, play begins after the scene's first frame.
    if (driver.GetFrameCount() == 0) {
        driver.RunFrame();
    }
    gameplay = &driver.GetScene().CreateObject("Rules").AddComponent<Gameplay>();
    // The clock reads the now member at every call, so a test moves the game's time by assigning
    // to it.
    gameplay->SetUtcClock([this] { return now; });
    MainUI* hub = parts.mainUI;
    // Set before StartGameplay, because the hub is bound while play starts.
    gameplay->Hooks().BindInterface = [hub](Gameplay& rules) { hub->SetGameplay(rules); };
    configuration = tables.Build();
    gameplay->StartGameplay(configuration);
}

bool InterfaceSceneTest::Tap(const std::string& path) {
    return interface.TapObject(Get(path));
}

Engine::Image InterfaceSceneTest::Render() const {
    Engine::SoftwareCanvas canvas(540, 960);
    Engine::Renderer renderer(canvas.Handle(), Engine::FontLibrary::Shared());
    renderer.SetViewport(Engine::CanvasViewport(540, 960));
    renderer.Clear(Theme::BackgroundBottom);
    renderer.Draw(interface.GetDrawList());
    return canvas.Snapshot();
}

std::string InterfaceSceneTest::Save(const Engine::Image& image, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(BRINDLEWOOD_BINARY_DIR) / "test-output" / "interface";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / name).string();
    SDL_Surface* surface = image.ToSurface();
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return path;
}

} // namespace Quelt::Testing
