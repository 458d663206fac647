// A full software-rendered interface frame at 540 x 960: 300 images (48 px emoji), 60 labels of which 10
// change every frame, and a 200-point chart line that changes every frame (or stays); plus each part alone.
#include "engine/render/DrawList.hpp"
#include "engine/render/EmojiArt.hpp"
#include "engine/render/GeneratedArt.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SoftwareCanvas.hpp"
#include "engine/text/TextLayoutEngine.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <vector>

namespace {

using namespace Engine;

// Draws interface frames into a software canvas and times the whole and its parts. Most benchmarks
// share one Scene: they clear its draw list, append images, labels or the line, and hand the list
// to the renderer. Label layouts and the renderer live as long as the Scene, so what they keep
// carries over from frame to frame and between benchmarks. The first-frame benchmark puts empty
// ones in their place, and the confetti one steps a scene of its own but draws through the shared
// renderer.
struct Scene {
    Scene() : text(FontLibrary::Shared(), sprites), renderer(canvas.Handle(), FontLibrary::Shared()) {
        const char* emoji[] = {"\xF0\x9F\x92\xB0", "\xE2\x9A\xA1",     "\xF0\x9F\x8D\x94", "\xF0\x9F\x8E\x93",
                               "\xF0\x9F\x92\x8E", "\xF0\x9F\x8F\xA0", "\xF0\x9F\x9A\x97", "\xF0\x9F\x93\x9A",
                               "\xF0\x9F\x8D\x8E", "\xF0\x9F\x92\xBC"};
        for (const char* glyph : emoji) {
            icons.push_back(EmojiArt::Make(FontLibrary::Shared(), glyph, glyph));
        }
        // The name must match the sprite tag in the label text of AddLabels.
        sprites.Add("Money", icons[0]);
        panel = GeneratedArt::Panel("Panel");
        // One slot per label; AddLabels indexes up to 59, and label i returns to the same slot
        // each frame.
        labels.resize(60);
    }

    // A grid of 15 columns and 20 rows. Columns are 34 px apart, so the 48 px icons overlap by 14.
    // The last icon starts at 476, 893 and ends at 524, 941, still inside the 540 x 960 frame.
    void AddImages(DrawList& list) const {
        for (int i = 0; i < 300; ++i) {
            const float x = static_cast<float>(i % 15) * 34.0f;
            const float y = static_cast<float>(i / 15) * 47.0f;
            list.DrawSprite(icons[static_cast<std::size_t>(i) % icons.size()], {x, y, 48, 48});
        }
    }

    void AddLabels(DrawList& list, int frame) {
        TextSettings settings;
        settings.fontSize = 18.0f;
        settings.boxWidth = 170.0f;
        settings.boxHeight = 28.0f;
        settings.vertical = VerticalAlignment::Middle;
        for (int i = 0; i < 60; ++i) {
            // Only the first ten texts contain the frame number: label 3 reads 17 coins in frame 2
            // (2 * 7 + 3) and 24 in frame 3. The other fifty stay the same, so their slots are
            // asked for an unchanged text.
            const std::string value = i < 10 ? fmt::format("<sprite name=Money> {} coins", frame * 7 + i)
                                             : fmt::format("Label number {} <color=#2E9E4F>+5</color>", i);
            const Rect box{static_cast<float>(i % 3) * 180.0f, static_cast<float>(i / 3) * 47.0f, 170.0f, 28.0f};
            list.DrawText(labels[static_cast<std::size_t>(i)].Get(text, value, settings), box);
        }
    }

    // The frame number shifts the wave by 0.1 radian, so a new frame gives new points, and the
    // same number gives the same points again. Clearing the member vector keeps its storage for
    // the next call.
    void AddLine(DrawList& list, int frame) {
        points.clear();
        for (int i = 0; i < 200; ++i) {
            // Dividing by 199, not 200, brings the last point to exactly t = 1, so x runs from 20
            // to 520.
            const float t = static_cast<float>(i) / 199.0f;
            points.push_back(
                {20.0f + t * 500.0f, 700.0f + 80.0f * std::sin(t * 12.0f + static_cast<float>(frame) * 0.1f)});
        }
        list.DrawPolyline(points, 3.0f, Color::FromBytes(76, 187, 98));
    }

    // The whole frame's list: every image, the labels for `frame` and the line for `lineFrame`.
    void BuildFrame(int frame, int lineFrame) {
        // The list is kept between frames; without this the new frame would be added to the
        // previous one.
        list.Clear();
        AddImages(list);
        AddLabels(list, frame);
        AddLine(list, lineFrame);
    }

    void Render(const DrawList& list) {
        renderer.Clear(Color::FromBytes(236, 246, 255));
        renderer.Draw(list);
        renderer.EndFrame();
    }

    // Members are built in the order declared here. The text engine is given the sprites and the
    // renderer the canvas handle, so sprites must stay above text and canvas above renderer.
    SpriteRegistry sprites;
    TextLayoutEngine text;
    SoftwareCanvas canvas;
    Renderer renderer;
    std::vector<SpritePtr> icons;
    SpritePtr panel;
    std::vector<CachedTextLayout> labels;
    std::vector<Vector2> points;
    DrawList list;
};

// Built on the first call. The benchmarks call this before their loops, so the set-up is not
// timed.
Scene& SharedScene() {
    static Scene scene;
    return scene;
}

void BM_FullFrame(benchmark::State& state) {
    Scene& scene = SharedScene();
    int frame = 0;
    for (auto _ : state) {
        scene.BuildFrame(frame, frame);
        scene.Render(scene.list);
        ++frame;
    }
    // Read from the shared renderer once the loop is over; image and text textures are added
    // together.
    state.counters["textures"] =
        static_cast<double>(scene.renderer.GetStats().spriteTextures + scene.renderer.GetStats().textTextures);
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

// As a chart does: its line changes only when it is marked for redraw, so its picture is reused.
void BM_FullFrameStaticLine(benchmark::State& state) {
    Scene& scene = SharedScene();
    int frame = 0;
    for (auto _ : state) {
        // The line always gets frame 0 and so the same points, while ten labels still change.
        scene.BuildFrame(frame, 0);
        scene.Render(scene.list);
        ++frame;
    }
}
BENCHMARK(BM_FullFrameStaticLine)->Unit(benchmark::kMillisecond);

// Nothing is rendered here: the time covers making the label texts, getting their layouts and
// filling the list.
void BM_DrawListOnly(benchmark::State& state) {
    Scene& scene = SharedScene();
    int frame = 0;
    for (auto _ : state) {
        scene.BuildFrame(frame, frame);
        benchmark::DoNotOptimize(scene.list.Size());
        ++frame;
    }
}
BENCHMARK(BM_DrawListOnly)->Unit(benchmark::kMicrosecond);

// Each frame, one part of the frame alone: the list that add makes for the frame number, drawn after the clear.
template <class AddPart> void RenderPart(benchmark::State& state, AddPart add) {
    Scene& scene = SharedScene();
    int frame = 0;
    for (auto _ : state) {
        // Clearing the list, clearing the picture and ending the frame are timed with the part.
        // BM_ClearOnly adds nothing and so gives the base cost to subtract from the others.
        scene.list.Clear();
        add(scene, frame++);
        scene.Render(scene.list);
    }
}

void BM_ImagesOnly(benchmark::State& state) {
    RenderPart(state, [](Scene& scene, int) { scene.AddImages(scene.list); });
}
BENCHMARK(BM_ImagesOnly)->Unit(benchmark::kMillisecond);

void BM_LabelsOnly(benchmark::State& state) {
    RenderPart(state, [](Scene& scene, int frame) { scene.AddLabels(scene.list, frame); });
}
BENCHMARK(BM_LabelsOnly)->Unit(benchmark::kMillisecond);

void BM_LineOnly(benchmark::State& state) {
    RenderPart(state, [](Scene& scene, int frame) { scene.AddLine(scene.list, frame); });
}
BENCHMARK(BM_LineOnly)->Unit(benchmark::kMillisecond);

void BM_ClearOnly(benchmark::State& state) {
    RenderPart(state, [](Scene&, int) {});
}
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond);

} // namespace

#include "engine/render/StandardSprites.hpp"

namespace {

// Start-up cost of the generated art and the emoji icons.
void BM_StandardSprites(benchmark::State& state) {
    // A new registry on each pass makes every registration start from an empty one; destroying it
    // is timed too. The font library is the shared one and stays.
    for (auto _ : state) {
        Engine::SpriteRegistry registry;
        Engine::StandardSprites::Register(registry, Engine::FontLibrary::Shared());
        benchmark::DoNotOptimize(registry.Count());
    }
}
BENCHMARK(BM_StandardSprites)->Unit(benchmark::kMillisecond);

// The first frame of a fresh renderer: every picture made (pre-scaled icons, rasterised labels).
void BM_FirstFrame(benchmark::State& state) {
    Scene& scene = SharedScene();
    for (auto _ : state) {
        Engine::Renderer fresh(scene.canvas.Handle(), Engine::FontLibrary::Shared());
        // Sixty empty slots, the number AddLabels indexes. The swap puts them into the scene and
        // sets the used layouts aside, so this frame has to lay out its labels anew.
        std::vector<Engine::CachedTextLayout> labels(60);
        std::swap(labels, scene.labels);
        // Always frame 0, so each pass draws the same content. The icons, text engine and canvas
        // are still the shared ones.
        scene.BuildFrame(0, 0);
        fresh.Clear(Engine::Color::White());
        fresh.Draw(scene.list);
        fresh.EndFrame();
        // Gives the used layouts back, so that the next pass and other benchmarks find the scene
        // as it was.
        std::swap(labels, scene.labels);
    }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

#include "engine/fx/ParticleSystem.hpp"
#include "engine/testing/HeadlessDriver.hpp"

namespace {

// A level-up confetti burst: 80 rotating pieces simulated and drawn (without the clear).
void BM_Confetti(benchmark::State& state) {
    Engine::ParticleSettings settings;
    // Nothing starts by itself; the burst waits for the Play call below.
    settings.playOnAwake = false;
    settings.looping = true;
    // With no steady rate, pieces come from the burst alone, and its 80 exactly fill the maximum.
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 80}};
    settings.maxParticles = 80;
    settings.lifetime = 5.0f;
    settings.speed = Engine::FloatRange(250.0f, 520.0f);
    settings.size = Engine::FloatRange(10.0f, 18.0f);
    settings.rotation = Engine::FloatRange(0.0f, 360.0f);
    settings.angularVelocity = Engine::FloatRange(-360.0f, 360.0f);
    settings.sprite = Engine::GeneratedArt::RoundedRect("Confetti", 3);
    Engine::HeadlessDriver driver([&settings](Engine::Scene& scene) {
        Engine::SceneObject& object = scene.CreateObject("Confetti");
        object.SetLocalPosition({270.0f, 300.0f, 0.0f});
        object.AddComponent<Engine::ParticleSystem>(settings);
    });
    auto& system = driver.GetComponent<Engine::ParticleSystem>("Confetti");
    system.Play();
    // A few untimed frames first, so the burst is already out when measuring starts.
    driver.RunFrames(3);
    Scene& scene = SharedScene();
    for (auto _ : state) {
        // The simulation step belongs to the measured time, together with drawing its result.
        driver.RunFrame();
        scene.list.Clear();
        Engine::GraphicDrawContext context{scene.list, {}, {}, 1.0f, 960.0f};
        system.Draw(context);
        scene.renderer.Draw(scene.list);
        scene.renderer.EndFrame();
    }
    // The number alive after the last frame, which shows whether the time was really measured with
    // a full burst.
    state.counters["particles"] = static_cast<double>(system.ParticleCount());
}
BENCHMARK(BM_Confetti)->Unit(benchmark::kMillisecond);

} // namespace
