// One frame of a busy scene, and the cost of resuming a routine.
#include "engine/routine/RoutineWaits.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/time/ManualClock.hpp"
#include "engine/tween/Tweens.hpp"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// With three components each this makes 6000 tickers; the root and the twenty row objects come on
// top and carry none.
constexpr int ObjectCount = 2000;
constexpr int ComponentsPerObject = 3;
constexpr double FrameSeconds = 1.0 / 60.0;

// A component with the per-frame work of a typical screen element: a little arithmetic.
class Ticker : public Engine::Component {
public:
    // Written from two sides: a running tween sets it through its setter, and OnAfterFrame adds to
    // whatever it finds there.
    float value = 0.0f;
    int frames = 0;

protected:
    void OnFrame() override { ++frames; }
    void OnAfterFrame() override { value += 0.5f; }
};

class Looper : public Engine::Component {
public:
    std::int64_t steps = 0;

    // Never finishes by itself. The wait comes before the count, so a routine's first run up to
    // the wait adds no step, and each resume after a wait adds exactly one.
    Engine::Routine Loop() {
        while (true) {
            co_await Engine::WaitFrame();
            ++steps;
        }
    }
};

void BuildBusyScene(Engine::Scene& scene, int tweenCount) {
    Engine::SceneObject& root = scene.CreateObject("Root");
    int tweens = 0;
    for (int i = 0; i < ObjectCount; ++i) {
        // Twenty rows of a hundred objects each, a shape like the game's lists.
        Engine::SceneObject& parent =
            i % 100 == 0 ? root.CreateChild("Row" + std::to_string(i / 100)) : root.GetChild(root.GetChildCount() - 1);
        // A new row is made whenever i reaches a multiple of 100, and the last child is used in
        // between. Item250 therefore goes into Row2, which was made at i = 200. The row must be
        // created before its items, or GetChild would have no last child to give at i = 0.
        Engine::SceneObject& object = parent.CreateChild("Item" + std::to_string(i));
        for (int c = 0; c < ComponentsPerObject; ++c) {
            object.AddComponent<Ticker>();
        }
    }
    // The component check passes over the root and the rows, whose GetComponent result could not
    // be used by the tween. Once tweenCount tweens exist, the remaining objects are left as they
    // are; with 0 none is made.
    scene.VisitAll([&tweens, tweenCount](Engine::SceneObject& object) {
        if (tweens < tweenCount && object.GetComponentCount() > 0) {
            Ticker* ticker = object.GetComponent<Ticker>();
            // Durations go round from 1 to 7 seconds: tween 0 takes 1 s, tween 6 takes 7 s and
            // tween 7 takes 1 s again, so the tweens do not all turn back in the same frame. The
            // endless loops keep them running however many iterations are measured. Both lambdas
            // hold the plain ticker pointer, so the ticker has to outlive its tween.
            Engine::Tweens::To<float>([ticker] { return ticker->value; }, [ticker](float v) { ticker->value = v; },
                                      100.0f, 1.0f + static_cast<float>(tweens % 7))
                .SetTarget(*ticker)
                .SetLoops(Engine::TweenCore::InfiniteLoops, Engine::LoopType::Yoyo);
            ++tweens;
        }
        return true;
    });
}

void BM_FrameOfBusyScene(benchmark::State& state) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime runtime(clock);
    const auto tweenCount = static_cast<int>(state.range(0));
    runtime.GetScene().Load([tweenCount](Engine::Scene& scene) { BuildBusyScene(scene, tweenCount); });
    // Warm up: first-frame calls and tween starts.
    for (int i = 0; i < 3; ++i) {
        // The clock moves first, so that the frame run next sees 1/60 s gone by; without it the
        // tweens would get no time to move on.
        clock->Advance(FrameSeconds);
        runtime.RunFrame();
    }
    for (auto _ : state) {
        clock->Advance(FrameSeconds);
        runtime.RunFrame();
    }
    state.counters["components"] = static_cast<double>(runtime.GetScene().GetUpdatedComponentCount());
    state.counters["tweens"] = static_cast<double>(runtime.GetTweens().GetActiveCount());
}
// 2,000 objects with 3 components each, without tweens and with 500 running.
BENCHMARK(BM_FrameOfBusyScene)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
    const auto routineCount = static_cast<int>(state.range(0));
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime runtime(clock);
    // All routines belong to this one component and share its step counter, so a pass over 1000
    // waiting routines adds 1000 steps.
    Looper& looper = runtime.GetScene().CreateObject("Looper").AddComponent<Looper>();
    for (int i = 0; i < routineCount; ++i) {
        looper.StartRoutine(looper.Loop());
    }
    double now = 0.0;
    for (auto _ : state) {
        now += FrameSeconds;
        // Begins the frame's time and resumes the routines directly instead of calling RunFrame,
        // which keeps the rest of the frame out of the result.
        runtime.GetTime().BeginFrame(now);
        runtime.GetRoutines().ResumeAll();
    }
    benchmark::DoNotOptimize(looper.steps);
    // The inverted rate is the time divided by the number of resumes. With 1000 routines, an
    // iteration of 50 microseconds shows as 50 nanoseconds per resume.
    state.counters["per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * routineCount,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(1)->Arg(1000);

} // namespace
