/*
 * Collects lifecycle notifications as text in one process-wide list, so that tests can check which
 * ones arrived and in what order. The component's overridden hooks append a line each as they are
 * called, and tests then read the list whole or look up single lines. Nothing empties the list by
 * itself, so a test that doesn't clear it also sees the lines of earlier tests.
 */
#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace EngineTest {

// The notifications seen by Recorder components, as "object:Notification".
class Journal {
public:
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Clear() { Lines().clear(); }
    static void Add(std::string line) { Lines().push_back(std::move(line)); }
    // Gives the position of the first match, or -1 when the line is absent; repeats only show up
    // in Count.
    static std::ptrdiff_t IndexOf(const std::string& line) {
        const auto& lines = Lines();
        const auto found = std::find(lines.begin(), lines.end(), line);
        return found == lines.end() ? -1 : found - lines.begin();
    }
    static bool Has(const std::string& line) { return IndexOf(line) >= 0; }
    static int Count(const std::string& line) {
        const auto& lines = Lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

// Writes every lifecycle notification it receives into the journal.
class Recorder : public Engine::Component {
public:
    // When false, only Frame and AfterFrame are left out, which keeps exact comparisons
    // independent of the number of frames run.
    bool logFrames = true;

protected:
    void Write(const char* what) const { Journal::Add(GetName() + ":" + what); }
    void OnCreate() override { Write("Create"); }
    void OnEnable() override { Write("Enable"); }
    void OnDisable() override { Write("Disable"); }
    void OnBeforeFirstFrame() override { Write("FirstFrame"); }
    void OnFrame() override {
        if (logFrames) {
            Write("Frame");
        }
    }
    void OnAfterFrame() override {
        if (logFrames) {
            Write("AfterFrame");
        }
    }
    void OnDestroy() override { Write("Destroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Write("Quit"); }
};

} // namespace EngineTest
