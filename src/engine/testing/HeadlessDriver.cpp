#include "engine/testing/HeadlessDriver.hpp"

#include <cmath>

namespace Engine {

HeadlessDriver::HeadlessDriver(Scene::Builder builder, double frameStep)
    : clock(std::make_shared<ManualClock>()), runtime(std::make_unique<Runtime>(clock)),
      frameSeconds(DefaultFrameSeconds) {
    SetFrameSeconds(frameStep);
    if (builder) {
        runtime->GetScene().Load(std::move(builder));
    }
}

HeadlessDriver::~HeadlessDriver() = default;

void HeadlessDriver::SetFrameSeconds(double seconds) {
    if (std::isfinite(seconds) && seconds > 0.0) {
        frameSeconds = seconds;
    }
}

void HeadlessDriver::RunFrame() {
    clock->Advance(frameSeconds);
    runtime->RunFrame();
}

void HeadlessDriver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

void HeadlessDriver::RunSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        return;
    }
    // A small tolerance, so 0.5 s at 0.1 s a frame is five frames, not six.
    const double end = clock->Now() + seconds - 1e-9;
    while (clock->Now() < end) {
        RunFrame();
    }
}

SceneObject* HeadlessDriver::Find(std::string_view path) const {
    return runtime->GetScene().Find(path);
}

SceneObject& HeadlessDriver::Get(std::string_view path) const {
    SceneObject* object = Find(path);
    if (object == nullptr) {
        throw std::runtime_error("No object at " + std::string(path));
    }
    return *object;
}

} // namespace Engine
