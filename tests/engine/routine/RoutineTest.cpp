/*
 * Checks when routines run, wait, stop and fail, using a host component on a headless driver with
 * a fixed frame length. Tests run one frame first and then start a routine between frames, so the
 * steps before its first wait happen at once and are marked with frame 1. Later steps are marked
 * with the frame that resumed them. The expected lists of frame numbers therefore pin down both
 * the order of the steps and the length of each wait.
 */
#include "engine/log/LogCapture.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/time/Time.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using Engine::HeadlessDriver;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Scene;

namespace {

// Runs whatever routine a test gives it and notes the frames at which its steps happen.
class Host : public Engine::Component {
public:
    // Frame numbers in the order of the Mark calls. A number that appears twice means that two
    // steps ran in the same frame.
    std::vector<std::int64_t> marks;

    void Mark() { marks.push_back(Engine::Time::FrameCount()); }
    RoutineHandle Run(Routine routine) { return StartRoutine(std::move(routine)); }
};

class RoutineTest : public ::testing::Test {
protected:
    // Frames of 1/16 s: every clock sum is exact.
    RoutineTest() : driver([](Scene& scene) { scene.CreateObject("Host").AddComponent<Host>(); }, 1.0 / 16.0) {}

    Host& host() { return driver.GetComponent<Host>("Host"); }

    HeadlessDriver driver;
};

// The condition is taken by value so that it lives in the coroutine's own frame; a reference to
// the caller's temporary would dangle after the first wait. The host is only referenced and has to
// outlive the routine.
Routine StartUp(Host& host, std::function<bool()> waitingForConsent) {
    host.Mark(); // first frame
    co_await Engine::WaitFrame();
    host.Mark(); // next frame: the consent check
    co_await Engine::WaitWhile(waitingForConsent);
    host.Mark();
    co_await Engine::WaitRealSeconds(0.25);
    host.Mark(); // play starts
}

} // namespace

TEST_F(RoutineTest, WaitWhileThatIsAlreadyOverEndsInTheSameFrame) {
    driver.RunFrame();
    host().Run(StartUp(host(), [] { return false; }));
    driver.RunFrames(10);
    // Started in frame 1; consent check in frame 2 goes straight on; play 0.25 s (4 frames) later.
    EXPECT_EQ(host().marks, (std::vector<std::int64_t>{1, 2, 2, 6}));
}

TEST_F(RoutineTest, WaitWhileIsTestedOnceAFrame) {
    bool waiting = true;
    int tests = 0;
    driver.RunFrame();
    // Captured by reference, so the test can change the answer between frames and count the calls.
    host().Run(StartUp(host(), [&] {
        ++tests;
        return waiting;
    }));
    driver.RunFrames(3); // frames 2..4
    waiting = false;
    driver.RunFrames(10);
    // The flag drops after frame 4 and is noticed in frame 5; the real-time wait of 0.25 s then
    // takes 4 frames, which gives 9.
    EXPECT_EQ(host().marks, (std::vector<std::int64_t>{1, 2, 5, 9}));
    // Once on reaching the wait (frame 2), then once in each of frames 3, 4 and 5.
    EXPECT_EQ(tests, 4);
}

TEST_F(RoutineTest, WaitUntilEndsWhenTheConditionHolds) {
    bool ready = false;
    // State comes in as parameters, not as captures: a coroutine keeps its parameters in its
    // frame, while captures stay in the lambda object. The flag is a reference, so the wait sees
    // the change the test makes later.
    auto routine = [](Host& h, bool& flag) -> Routine {
        co_await Engine::WaitUntil([&flag] { return flag; });
        h.Mark();
        co_await Engine::WaitUntil([] { return true; });
        h.Mark();
    };
    driver.RunFrame();
    host().Run(routine(host(), ready));
    driver.RunFrames(2);
    EXPECT_TRUE(host().marks.empty());
    ready = true;
    driver.RunFrame();
    // The flag is set after frame 3, so frame 4 ends the first wait. The second condition already
    // holds and costs no extra frame.
    EXPECT_EQ(host().marks, (std::vector<std::int64_t>{4, 4}));
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    auto game = [](Host& h) -> Routine {
        co_await Engine::WaitSeconds(0.5);
        h.Mark();
    };
    auto real = [](Host& h) -> Routine {
        co_await Engine::WaitRealSeconds(0.5);
        h.Mark();
    };
    driver.RunFrame();
    driver.GetRuntime().GetTime().SetTimeScale(0.0f);
    host().Run(game(host()));
    host().Run(real(host()));
    driver.RunFrames(20);
    // Only the real-time wait is over: 0.5 s is 8 frames of 1/16 s, counted from frame 1. The game
    // clock has stood still.
    EXPECT_EQ(host().marks, (std::vector<std::int64_t>{9}));
    driver.GetRuntime().GetTime().SetTimeScale(2.0f);
    driver.RunFrames(4);
    // Frame 21 has passed when the scale becomes 2. Each frame now adds 1/8 s of game time, so the
    // full 0.5 s needs 4 frames and ends in frame 25.
    EXPECT_EQ(host().marks, (std::vector<std::int64_t>{9, 25}));
}

TEST_F(RoutineTest, WaitOfZeroSecondsStillWaitsAFrame) {
    auto routine = [](Host& h) -> Routine {
        // A timed wait suspends even when nothing is left to wait for, unlike WaitWhile and
        // WaitUntil, which go straight on if their condition is settled.
        co_await Engine::WaitSeconds(0.0);
        h.Mark();
    };
    driver.RunFrame();
    host().Run(routine(host()));
    EXPECT_TRUE(host().marks.empty());
    driver.RunFrame();
    EXPECT_EQ(host().marks, (std::vector<std::int64_t>{2}));
}

// Never ends by itself and marks each frame it runs in, so the marks show exactly when something
// else stopped it.
Routine Forever(Host& host) {
    while (true) {
        host.Mark();
        co_await Engine::WaitFrame();
    }
}

TEST_F(RoutineTest, StopsByHandleAndAStoppedHandleIsHarmless) {
    driver.RunFrame();
    const RoutineHandle handle = host().Run(Forever(host()));
    EXPECT_TRUE(host().IsRoutineRunning(handle));
    driver.RunFrames(2);
    host().StopRoutine(handle);
    // Stopping takes effect at once, without waiting for the next frame.
    EXPECT_FALSE(host().IsRoutineRunning(handle));
    driver.RunFrames(2);
    EXPECT_EQ(host().marks, (std::vector<std::int64_t>{1, 2, 3}));
    // Neither a second stop nor an empty handle may cause a fault.
    host().StopRoutine(handle);
    host().StopRoutine(RoutineHandle{});
}

TEST_F(RoutineTest, RoutineCanStopItself) {
    RoutineHandle self;
    // The handle is taken by reference because it is assigned only when Run returns, after the
    // routine has reached its first wait. A copy would still be the empty handle.
    auto routine = [](Host& h, RoutineHandle& handle) -> Routine {
        h.Mark();
        co_await Engine::WaitFrame();
        h.StopRoutine(handle);
        h.Mark(); // runs up to the next wait
        co_await Engine::WaitFrame();
        h.Mark(); // never
    };
    driver.RunFrame();
    self = host().Run(routine(host(), self));
    driver.RunFrames(3);
    EXPECT_EQ(host().marks, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(driver.GetRuntime().GetRoutines().GetRunningCount(), 0u);
}

TEST_F(RoutineTest, StopsWhenTheObjectGoesInactiveOrIsDestroyed) {
    driver.RunFrame();
    host().Run(Forever(host()));
    driver.GetScene().CreateObject("Keep");
    host().GetSceneObject().SetActive(false);
    driver.RunFrames(2);
    // Going inactive ends the routine for good. Activating the object again does not resume it, so
    // the mark from frame 1 stays the only one.
    host().GetSceneObject().SetActive(true);
    driver.RunFrames(2);
    EXPECT_EQ(host().marks, (std::vector<std::int64_t>{1}));

    host().Run(Forever(host()));
    host().GetSceneObject().Destroy();
    driver.RunFrames(2);
    EXPECT_EQ(driver.GetRuntime().GetRoutines().GetRunningCount(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning) {
    driver.RunFrame();
    host().Run(Forever(host()));
    // Only the object's active state stops routines, not the component's enabled flag: one mark
    // comes from the start and one from the next frame.
    host().SetEnabled(false);
    driver.RunFrame();
    EXPECT_EQ(host().marks.size(), 2u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsAnError) {
    Engine::LogCapture log;
    driver.RunFrame();
    host().GetSceneObject().SetActive(false);
    const RoutineHandle handle = host().Run(Forever(host()));
    // A refused start returns an empty handle, and the body does not run even as far as its first
    // mark.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(host().marks.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, FaultInsideARoutineEndsOnlyThatRoutine) {
    Engine::LogCapture log;
    // Waits a frame before throwing, so the fault arises while the frame resumes routines and not
    // inside Run.
    auto failing = [](Host& h) -> Routine {
        co_await Engine::WaitFrame();
        h.Mark();
        throw std::runtime_error("routine fault");
    };
    driver.RunFrame();
    const RoutineHandle bad = host().Run(failing(host()));
    host().Run(Forever(host()));
    driver.RunFrames(2);
    EXPECT_FALSE(host().IsRoutineRunning(bad));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "routine fault"));
    // Frame 1 is the endless routine's start, frame 2 has one mark from each routine, and frame 3
    // shows the endless one going on after the other's fault.
    EXPECT_EQ(host().marks, (std::vector<std::int64_t>{1, 2, 2, 3}));
}

TEST_F(RoutineTest, FinishedRoutineIsNoLongerRunning) {
    auto once = [](Host& h) -> Routine {
        co_await Engine::WaitFrame();
        h.Mark();
    };
    driver.RunFrame();
    const RoutineHandle handle = host().Run(once(host()));
    driver.RunFrame();
    // Running off the end clears the routine just as a stop does.
    EXPECT_FALSE(host().IsRoutineRunning(handle));
    EXPECT_EQ(driver.GetRuntime().GetRoutines().GetRunningCount(), 0u);
}

TEST_F(RoutineTest, HandleOfAnotherComponentStopsNothing) {
    driver.RunFrame();
    const RoutineHandle handle = host().Run(Forever(host()));
    Host& other = driver.GetScene().CreateObject("Other").AddComponent<Host>();
    // A handle counts only for the component that started the routine, so for any other it is
    // neither running nor stoppable.
    other.StopRoutine(handle);
    EXPECT_FALSE(other.IsRoutineRunning(handle));
    EXPECT_TRUE(host().IsRoutineRunning(handle));
}
