#include "engine/platform/ApplicationForwarder.hpp"

#include "engine/testing/HeadlessDriver.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

class Recorder : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { log->push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

TEST(ApplicationForwarder, WindowNotificationsReachTheComponents) {
    std::vector<std::string> log;
    HeadlessDriver driver([&log](Scene& scene) { scene.CreateObject("Saver").AddComponent<Recorder>().log = &log; });
    driver.RunFrame();
    PlatformEvents events;
    CanvasViewport viewport;
    auto send = [&](Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event event{};
        event.type = type;
        event.window.event = windowEvent;
        events.Handle(event, viewport);
    };
    {
        ApplicationForwarder forwarder(events, driver.GetRuntime());
        send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
        send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
        send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
        send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
        send(SDL_QUIT);
    }
    send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
}

} // namespace
} // namespace Engine
