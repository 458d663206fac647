/*
 * Forwards static calls to the FrameTime of the current runtime. Frame looks that runtime up on
 * each call and nothing is cached, so readings follow a change of runtime at once.
 */
#include "engine/time/Time.hpp"

#include "engine/scene/Runtime.hpp"

namespace Engine {

FrameTime& Time::Frame() {
    if (Runtime* runtime = Runtime::Current()) {
        return runtime->GetTime();
    }
    // Settings written while no runtime is current land in this one object and stay there for
    // later calls without a runtime.
    static FrameTime none;
    return none;
}

float Time::GameTime() {
    return Frame().GameTime();
}
double Time::GameTimeAsDouble() {
    return Frame().GameTimeAsDouble();
}
float Time::DeltaTime() {
    return Frame().DeltaTime();
}
double Time::UnscaledTime() {
    return Frame().UnscaledTime();
}
float Time::UnscaledDeltaTime() {
    return Frame().UnscaledDeltaTime();
}
double Time::RealTime() {
    return Frame().RealTime();
}
float Time::SmoothDeltaTime() {
    return Frame().SmoothDeltaTime();
}
double Time::AudioTime() {
    return Frame().AudioTime();
}
std::int64_t Time::FrameCount() {
    return Frame().FrameCount();
}
float Time::TimeScale() {
    return Frame().TimeScale();
}
void Time::SetTimeScale(float scale) {
    Frame().SetTimeScale(scale);
}
int Time::TargetFrameRate() {
    return Frame().TargetFrameRate();
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    Frame().SetTargetFrameRate(framesPerSecond);
}

} // namespace Engine
