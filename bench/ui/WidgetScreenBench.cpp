// A busy game screen built from widgets under the 540 x 960 canvas and run through the frame loop: a top bar
// with counters, an inventory grid of icons in layout groups, a scrolling task list of 40 rows, and a price
// chart. Outside the task list it holds 300 images (emoji icons and panels) and 60 rich-text labels, 10 of
// which change every frame; each task row adds a panel, an icon, two labels and a button. The chart's
// 200-point line moves on by one price every frame.
#include "engine/fx/InterfaceLineRenderer.hpp"
#include "engine/render/GeneratedArt.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SoftwareCanvas.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/render/StandardSprites.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/ScrollView.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace Engine;

const Color Ink = Color::FromBytes(58, 50, 74);
const Color Soft = Color::FromBytes(132, 120, 146);
const Color Green = Color::FromBytes(86, 186, 110);
const Color Track = Color::FromBytes(236, 228, 220);
const Color Cell = Color::FromBytes(250, 246, 241);

// 9 rows of 16 columns make 144 cells, the number the "144 items" label shows as fixed text. With
// an image for the cell and one for its icon they give 288 of the 300 counted images, so changing
// either constant shifts the totals in the comments here.
constexpr int GridRows = 9;
constexpr int GridColumns = 16;
constexpr int CountedCells = 40;
constexpr int TaskRows = 40;
constexpr int ChartPoints = 200;

void RegisterSprites() {
    SpriteRegistry& sprites = SpriteRegistry::Shared();
    // The registry is shared by the whole process and every benchmark builds its own WidgetScreen,
    // so both blocks run only when their sprite is not there yet. "Panel" stands for the whole
    // standard set.
    if (!sprites.Contains("Panel")) {
        StandardSprites::Register(sprites, FontLibrary::Shared());
    }
    if (!sprites.Contains("ScreenBackdrop")) {
        sprites.Add(GeneratedArt::Gradient("ScreenBackdrop", 8, 96, Color::FromBytes(255, 226, 190),
                                           Color::FromBytes(255, 244, 232)));
    }
}

// The chart's price at a frame, in the chart's unit square.
float Price(int frame) {
    const auto t = static_cast<float>(frame);
    // The two waves add up to at most 0.4 either way, so the result stays between 0.1 and 0.9 and
    // the line never leaves the unit square. Frame 0 gives 0.5, and negative frames are valid:
    // BuildChart uses them for the past.
    return 0.5f + 0.3f * std::sin(t * 0.05f) + 0.1f * std::sin(t * 0.31f);
}

// Owns the scene driver, the interface, the drawing target and the renderer, and plays the part of
// the game for them. A frame is Change, RunFrame, Render in that order; the benchmarks call the
// steps together or singly to time them apart.
class WidgetScreen {
public:
    // Build must have run by the time this body starts, since the first FullFrame calls Change,
    // which writes through the label and chart pointers before any RunFrame. Three warm-up frames
    // leave frame at 3 when measuring begins.
    WidgetScreen()
        : driver([this](Scene& scene) { Build(scene); }), interface(driver.GetRuntime()),
          renderer(target.Handle(), FontLibrary::Shared()) {
        renderer.SetViewport(CanvasViewport(540, 960));
        // The first frames lay everything out and make every texture; the measured frames are the later ones.
        for (int i = 0; i < 3; ++i) {
            FullFrame();
        }
    }

    // What the game's code does before the frame: new counter values and the chart's next price.
    void Change() {
        // Counted up first, so the first call works with frame 1. That continues the line from
        // BuildChart, whose newest point is Price(0).
        ++frame;
        money->SetText(fmt::format("<b>{}</b>", 12450 + frame * 7));
        // The remainder by 101 runs from 0 to 100 inclusive, so the value can reach the full
        // "/100" and then starts again.
        energy->SetText(fmt::format("<b>{}</b><color=#9A8FA8>/100</color>", frame % 101));
        gems->SetText(fmt::format("<b>{}</b>", 25 + frame % 10));
        for (std::size_t i = 0; i < changingCounts.size(); ++i) {
            // Neighbouring counts lie 3 apart: at frame 10 the five labels read x10, x13, x16, x19
            // and x22. The remainder keeps them to two digits.
            changingCounts[i]->SetText(fmt::format("x{}", (frame + static_cast<int>(i) * 3) % 100));
        }
        // Each frame counts as one second. The division is done before the remainder, so at frame
        // 75 the minutes are 59 - 1 and the seconds 59 - 15, shown as 11:58:44.
        timer->SetText(fmt::format("renews in 11:{:02}:{:02}", 59 - frame / 60 % 60, 59 - frame % 60));
        std::vector<Vector2>& points = chart->EditPoints();
        // Only the heights move one place to the left; each x keeps its even spacing, so the curve
        // appears to slide. Going upward matters: each point is read by its left neighbour before
        // it is overwritten itself. The bound i + 1 < size also avoids wrapping below zero.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            points[i].y = points[i + 1].y;
        }
        const float next = Price(frame);
        points.back().y = next;
        // The points were changed in place through the reference from EditPoints, with no setter
        // called, so the chart has to be told that its line is out of date.
        chart->MarkForRedraw();
        // The unit-square price is shown times 100, so 0.5 reads 50.00. The percentage is made up
        // from the frame number alone: it climbs from 0.0 to 4.9 in 50 frames and starts over,
        // whichever way the price moves.
        price->SetText(fmt::format("<sprite name=Money> <b>{:.2f}</b> <color=#56BA6E>+{:.1f}%</color>", 100.0f * next,
                                   static_cast<float>(frame % 50) * 0.1f));
    }

    // Update, layout and the draw list, as the game's frame runs them.
    void RunFrame() { driver.RunFrame(); }

    void Render() {
        renderer.Clear(Color::FromBytes(255, 240, 224));
        // Draws the list as the last RunFrame or BuildDrawList left it. Calling Render again
        // without either of them repeats the same picture, which BM_WidgetScreenRender relies on.
        renderer.Draw(interface.GetDrawList());
        made += renderer.GetStats().made;
        renderer.EndFrame();
    }

    void FullFrame() {
        Change();
        RunFrame();
        Render();
    }

    HeadlessDriver& Driver() { return driver; }
    InterfaceSystem& Interface() { return interface; }
    Renderer& GetRenderer() { return renderer; }
    ScrollView& Tasks() { return *scroll; }
    // Textures made since the count was last taken (the pictures of changed labels and of the moved line).
    int TakeMade() { return std::exchange(made, 0); }
    int Images() const { return images; }
    int Labels() const { return labels; }

private:
    // Called by the driver with its scene while the members are being constructed. It may use only
    // members declared before driver; frame and made get their initial values later, so anything
    // written to them here would be lost.
    void Build(Scene& owner) {
        // Has to come before the first Picture, which looks its sprite up by name at once and does
        // not look again.
        RegisterSprites();
        scene = &owner;
        SceneObject& canvas = owner.CreateObject("Screen");
        canvas.AddComponent<Canvas>();
        // Picture makes sprites without borders keep their aspect, which would fit the 8 by 96
        // gradient to a strip of 80 by 960. Turning that off stretches it over the canvas, and its
        // full width is also how InPart tells the backdrop from the icons.
        Picture(Fill("Background", canvas).GetSceneObject(), "ScreenBackdrop").SetPreserveAspect(false);
        BuildTopBar(canvas);
        BuildInventory(canvas);
        BuildTasks(canvas);
        BuildChart(canvas);
    }

    // A rectangle placed by its top-left corner, in top-down units of its parent.
    InterfaceRect& Box(std::string_view name, SceneObject& parent, float x, float y, float w, float h) {
        SceneObject& object = scene->CreateObject(std::string(name), &parent);
        auto& rect = object.AddComponent<InterfaceRect>();
        RectGeometry geometry;
        // Both anchors and the pivot sit on the top-left corner, as y grows upward in these
        // rectangles; that is why y is negated below. The inventory's y of 92 becomes -92, and
        // with a height of 324 it ends 416 below the top, 8 above the task panel at 424.
        geometry.anchorMin = geometry.anchorMax = {0, 1};
        geometry.pivot = {0, 1};
        geometry.anchoredPosition = {x, -y};
        geometry.sizeDelta = {w, h};
        rect.SetGeometry(geometry);
        return rect;
    }

    InterfaceRect& Fill(std::string_view name, SceneObject& parent, float inset = 0) {
        SceneObject& object = scene->CreateObject(std::string(name), &parent);
        auto& rect = object.AddComponent<InterfaceRect>();
        RectGeometry geometry;
        geometry.anchorMin = {0, 0};
        geometry.anchorMax = {1, 1};
        // With the anchors on opposite corners of the parent, the size is a difference from the
        // parent's size. An inset of 3 gives -6, so a cell's icon is 6 units narrower and lower
        // than the cell and follows it when the layout group resizes it.
        geometry.sizeDelta = {-2 * inset, -2 * inset};
        rect.SetGeometry(geometry);
        return rect;
    }

    InterfaceImage& Picture(SceneObject& object, std::string_view sprite, Color color = Color::White(),
                            bool counted = true) {
        auto& image = object.AddComponent<InterfaceImage>();
        image.SetSprite(SpriteRegistry::Shared().Find(sprite));
        image.SetColor(color);
        // Sprites with borders are sliced, so stretching them to a wide panel leaves the corners
        // undistorted. The test for null comes first: a name that the registry does not find falls
        // into the other branch and leaves an image without a sprite.
        if (image.GetSprite() && image.GetSprite()->Borders().Any()) {
            image.SetType(ImageType::Sliced);
            image.SetBorderScale(sprite == "Panel" ? 0.75f : 1.0f);
        } else {
            image.SetPreserveAspect(true);
        }
        // Task rows pass false, so the "images" counter reports the fixed part of the screen and
        // does not depend on TaskRows. The labels in Text are counted the same way.
        images += counted ? 1 : 0;
        return image;
    }

    RichTextLabel& Text(SceneObject& object, std::string_view text, float size, Color color, bool counted = true) {
        auto& label = object.AddComponent<RichTextLabel>();
        label.SetText(text);
        label.SetFontSize(size);
        label.SetColor(color);
        label.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
        // Labels take no part in hit testing, so a press or drag on a row's text goes to what lies
        // under it instead of stopping at the label.
        label.SetRaycastTarget(false);
        labels += counted ? 1 : 0;
        return label;
    }

    // 9 images, 3 labels (all changing).
    void BuildTopBar(SceneObject& canvas) {
        // Eight of the nine images are made here: the bar, the avatar, and a pill and an icon for
        // each counter. The ninth is the backdrop, added in Build.
        auto& bar = Box("TopBar", canvas, 8, 8, 524, 76);
        Picture(bar.GetSceneObject(), "Panel");
        Picture(Box("Avatar", bar.GetSceneObject(), 10, 10, 56, 56).GetSceneObject(), "Charisma");
        // The last field points at the member pointer to fill, so one loop can build the three
        // counters and still leave money, energy and gems set for Change. Their texts start empty
        // and get their first value in the first Change.
        struct Counter {
            const char* name;
            const char* icon;
            float x;
            RichTextLabel** label;
        };
        // The pills are 140 wide and start 150 apart, which leaves gaps of 10; the last ends at
        // 516 inside the 524 wide bar.
        const Counter counters[] = {
            {"Money", "Money", 76, &money}, {"Energy", "Energy", 226, &energy}, {"Gems", "LifeCrystal", 376, &gems}};
        for (const Counter& counter : counters) {
            auto& pill = Box(counter.name, bar.GetSceneObject(), counter.x, 18, 140, 40);
            Picture(pill.GetSceneObject(), "Bar", Track);
            Picture(Box("Icon", pill.GetSceneObject(), 4, 4, 32, 32).GetSceneObject(), counter.icon);
            *counter.label = &Text(Box("Value", pill.GetSceneObject(), 40, 0, 96, 40).GetSceneObject(), "", 19, Ink);
        }
    }

    // 289 images, 43 labels (5 changing): a column of rows of cells, each cell a panel and an icon.
    void BuildInventory(SceneObject& canvas) {
        auto& panel = Box("Inventory", canvas, 8, 92, 524, 324);
        Picture(panel.GetSceneObject(), "Panel");
        Text(Box("Title", panel.GetSceneObject(), 16, 8, 240, 30).GetSceneObject(), "<b>Inventory</b>", 20, Ink);
        Text(Box("Total", panel.GetSceneObject(), 300, 8, 110, 30).GetSceneObject(), "144 items", 14, Soft)
            .SetHorizontalAlignment(HorizontalAlignment::Right);
        Text(Box("Sort", panel.GetSceneObject(), 420, 8, 90, 30).GetSceneObject(),
             "<color=#5090E2>Sort</color> <sprite name=Education>", 14, Soft)
            .SetHorizontalAlignment(HorizontalAlignment::Right);

        auto& grid = Box("Grid", panel.GetSceneObject(), 12, 42, 500, 272);
        // The column places the rows and each row's own group places its cells, which is why rows
        // and cells below get a bare rectangle without a geometry. This nesting gives the layout
        // pass ten groups to work through in the grid.
        auto& column = grid.GetSceneObject().AddComponent<VerticalLayoutGroup>();
        column.SetSpacing(2);
        const auto emoji = StandardSprites::EmojiNames();
        int index = 0;
        for (int r = 0; r < GridRows; ++r) {
            SceneObject& row = scene->CreateObject("Row" + std::to_string(r), &grid.GetSceneObject());
            row.AddComponent<InterfaceRect>();
            row.AddComponent<HorizontalLayoutGroup>().SetSpacing(2);
            // The index goes on across rows and is not reset, so row 2, column 5 is cell 37. The
            // icon, the badge and its number all derive from it.
            for (int c = 0; c < GridColumns; ++c, ++index) {
                SceneObject& cell = scene->CreateObject("Cell" + std::to_string(c), &row);
                cell.AddComponent<InterfaceRect>();
                Picture(cell, "RoundedRect", Cell);
                // The remainder starts the emoji list again when it has fewer names than there are
                // cells.
                const auto& icon = emoji[static_cast<std::size_t>(index) % emoji.size()];
                Picture(Fill("Icon", cell, 3).GetSceneObject(), icon.name);
                // Picks cells 0, 3, 6 and so on below 120, which is exactly CountedCells badges,
                // the last on cell 117. With the three heading labels they make the 43.
                if (index % 3 == 0 && index < 3 * CountedCells) {
                    auto& badge = Box("Count", cell, 0, 0, 22, 12);
                    // Box has placed the badge at the cell's top left. Moving anchors, pivot and
                    // position together pins it to the bottom-right corner instead, and its 22 by
                    // 12 size stays.
                    badge.SetAnchors({1, 0}, {1, 0});
                    badge.SetPivot({1, 0});
                    badge.SetAnchoredPosition({0, 0});
                    auto& count = Text(badge.GetSceneObject(), "x" + std::to_string(index % 17 + 1), 10, Ink);
                    count.SetHorizontalAlignment(HorizontalAlignment::Right);
                    count.SetBold(true);
                    // The first five badges, on cells 0, 3, 6, 9 and 12, are handed to Change and
                    // rewritten every frame. The others keep the text set here, so most of the
                    // grid's labels are unchanged from frame to frame.
                    if (changingCounts.size() < 5) {
                        changingCounts.push_back(&count);
                    }
                }
            }
        }
    }

    // 1 image and 2 labels (1 changing) of its own; each row a panel, an icon, two labels and a button.
    void BuildTasks(SceneObject& canvas) {
        auto& panel = Box("Tasks", canvas, 8, 424, 524, 300);
        Picture(panel.GetSceneObject(), "Panel");
        Text(Box("Title", panel.GetSceneObject(), 16, 6, 260, 32).GetSceneObject(), "<b>Daily tasks</b>", 20, Ink);
        timer = &Text(Box("Timer", panel.GetSceneObject(), 290, 6, 218, 32).GetSceneObject(), "", 14, Soft);
        timer->SetHorizontalAlignment(HorizontalAlignment::Right);

        auto& viewport = Box("Viewport", panel.GetSceneObject(), 8, 40, 508, 252);
        // Catches the drags that begin between rows; it draws nothing.
        viewport.GetSceneObject().AddComponent<InterfaceImage>().SetColor(Color::Clear());
        // The mask clips the rows to the viewport's rectangle and hides its own image, which is
        // there only to take input.
        viewport.GetSceneObject().AddComponent<Mask>().SetShowMaskGraphic(false);
        auto& content = Box("Content", viewport.GetSceneObject(), 0, 0, 0, 0);
        // The content spans the viewport's width and hangs from its top edge. The pivot from Box,
        // also at the top, stays, so the content grows downward as its height is fitted.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetSizeDelta({0, 0});
        auto& group = content.GetSceneObject().AddComponent<VerticalLayoutGroup>();
        group.SetSpacing(6);
        group.SetPadding({4, 4, 4, 4});
        // Rows keep their own height of 64 instead of being stretched to share spare space.
        group.Settings().childForceExpandHeight = false;
        // The content's height follows from its rows: 40 times 64, plus 39 gaps of 6, plus 8 of
        // padding, makes 2802. Against a viewport of 252 that leaves 2550 to scroll.
        content.GetSceneObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        scroll = &viewport.GetSceneObject().AddComponent<ScrollView>();
        scroll->SetContent(&content);
        scroll->SetHorizontal(false);

        const auto emoji = StandardSprites::EmojiNames();
        for (int i = 0; i < TaskRows; ++i) {
            SceneObject& row = scene->CreateObject("Task" + std::to_string(i), &content.GetSceneObject());
            row.AddComponent<InterfaceRect>();
            // States the row's height for the group above it. The row has no layout group itself;
            // its children are placed by Box at fixed offsets that count on these 64 units.
            auto& element = row.AddComponent<LayoutElement>();
            element.SetMinHeight(64);
            element.SetPreferredHeight(64);
            Picture(row, "RoundedRect", Cell, false);
            Picture(Box("Icon", row, 8, 8, 48, 48).GetSceneObject(),
                    emoji[static_cast<std::size_t>(i) % emoji.size()].name, Color::White(), false);
            Text(Box("Name", row, 64, 6, 300, 28).GetSceneObject(),
                 fmt::format("Task {}: work <b>{} shifts</b>", i + 1, i % 4 + 1), 17, Ink, false);
            Text(Box("Reward", row, 64, 34, 300, 24).GetSceneObject(),
                 fmt::format("<sprite name=LifeCrystal> +{}  <color=#9A8FA8>{} h left</color>", i % 5 + 1, i % 12 + 1),
                 14, Soft, false);
            auto& claim = Box("Claim", row, 392, 10, 100, 44);
            Picture(claim.GetSceneObject(), "Button", Green, false);
            // Every third row can be claimed, 14 of the 40, so the list shows buttons in both
            // states.
            claim.GetSceneObject().AddComponent<Button>().SetInteractable(i % 3 == 0);
        }
    }

    // 1 image and 12 labels (1 changing), and the line.
    void BuildChart(SceneObject& canvas) {
        auto& panel = Box("Chart", canvas, 8, 732, 524, 220);
        Picture(panel.GetSceneObject(), "Panel");
        Text(Box("Title", panel.GetSceneObject(), 16, 6, 200, 30).GetSceneObject(), "<b>Brindle Foods</b>", 18, Ink);
        price = &Text(Box("Price", panel.GetSceneObject(), 220, 6, 288, 30).GetSceneObject(), "", 16, Ink);
        price->SetHorizontalAlignment(HorizontalAlignment::Right);
        const char* axis[] = {"150", "100", "50"};
        for (int i = 0; i < 3; ++i) {
            Text(Box("Axis", panel.GetSceneObject(), 8, 40 + 60.0f * static_cast<float>(i), 32, 20).GetSceneObject(),
                 axis[i], 11, Soft);
        }
        const char* days[] = {"Mon", "Wed", "Fri"};
        for (int i = 0; i < 3; ++i) {
            Text(Box("Day", panel.GetSceneObject(), 60 + 170.0f * static_cast<float>(i), 170, 60, 18).GetSceneObject(),
                 days[i], 11, Soft);
        }
        const char* ranges[] = {"1D", "1W", "<b>1M</b>", "1Y"};
        for (int i = 0; i < 4; ++i) {
            Text(
                Box("Range", panel.GetSceneObject(), 40 + 120.0f * static_cast<float>(i), 192, 80, 24).GetSceneObject(),
                ranges[i], 14, Ink)
                .SetHorizontalAlignment(HorizontalAlignment::Center);
        }

        // The line is no InterfaceImage and is left out of the image count; it reaches the draw
        // list as a polyline.
        auto& area = Box("Line", panel.GetSceneObject(), 44, 40, 468, 128);
        chart = &area.GetSceneObject().AddComponent<InterfaceLineRenderer>();
        chart->SetColor(Green);
        chart->SetLineThickness(3);
        std::vector<Vector2> points;
        for (int i = 0; i < ChartPoints; ++i) {
            // x runs evenly from 0 to exactly 1, hence the division by 199. The prices cover
            // frames -199 to 0, so the line is full from the start and the first Change adds frame
            // 1 without a jump.
            points.emplace_back(static_cast<float>(i) / static_cast<float>(ChartPoints - 1),
                                Price(i + 1 - ChartPoints));
        }
        chart->SetPoints(std::move(points));
    }

    // Set while the scene is built.
    Scene* scene = nullptr;
    // These pointers do not own anything: the components belong to scene objects and live as long
    // as the driver's scene. Build sets them, and Change uses them without a null check.
    RichTextLabel* money = nullptr;
    RichTextLabel* energy = nullptr;
    RichTextLabel* gems = nullptr;
    RichTextLabel* timer = nullptr;
    RichTextLabel* price = nullptr;
    std::vector<RichTextLabel*> changingCounts;
    InterfaceLineRenderer* chart = nullptr;
    ScrollView* scroll = nullptr;
    int images = 0;
    int labels = 0;

    // Members are constructed in the order declared, and this order is needed. The driver follows
    // everything Build fills in, as initialisers running after Build would wipe its work; the
    // interface needs the driver's runtime, and the renderer needs the target's handle.
    HeadlessDriver driver;
    InterfaceSystem interface;
    SoftwareCanvas target;
    Renderer renderer;
    int frame = 0;
    int made = 0;
};

void Describe(benchmark::State& state, WidgetScreen& screen) {
    // Called after the timed loop, so "commands" is the size of the last list built, with the clip
    // commands included.
    state.counters["images"] = screen.Images();
    state.counters["labels"] = screen.Labels();
    state.counters["commands"] = static_cast<double>(screen.Interface().GetDrawList().Size());
}

// (a) One frame of the game's update, layout and draw-list building, without rasterising.
void BM_WidgetScreenFrame(benchmark::State& state) {
    // The screen is built before the loop, so construction and the three warm-up frames are not
    // timed. The same holds for the benchmarks below.
    WidgetScreen screen;
    for (auto _ : state) {
        screen.Change();
        screen.RunFrame();
        benchmark::DoNotOptimize(screen.Interface().GetDrawList().Size());
    }
    Describe(state, screen);
}
BENCHMARK(BM_WidgetScreenFrame)->Unit(benchmark::kMicrosecond);

// (b) The same frame rendered in software at 540 x 960.
void BM_WidgetScreenFullFrame(benchmark::State& state) {
    WidgetScreen screen;
    // Throws away the count from the warm-up frames, which made the textures of the whole screen;
    // otherwise "made_per_frame" would include them.
    screen.TakeMade();
    for (auto _ : state) {
        screen.FullFrame();
    }
    Describe(state, screen);
    state.counters["made_per_frame"] = static_cast<double>(screen.TakeMade()) /
                                       static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_WidgetScreenFullFrame)->Unit(benchmark::kMicrosecond);

// Notes the time once the frame's after-frame notifications are done, just before the layout stage.
class StageProbe : public Component {
public:
    std::chrono::steady_clock::time_point updated;

protected:
    // Overwritten every frame, so it must be read after RunFrame returns and before the next one.
    void OnAfterFrame() override { updated = std::chrono::steady_clock::now(); }
};

// The parts of (a), timed inside the frame: the changes the game makes, the input and update stages, the
// layout, the draw list, and the end of the frame.
void BM_WidgetScreenFrameStages(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    using Micros = std::chrono::duration<double, std::micro>;
    WidgetScreen screen;
    Runtime& runtime = screen.Driver().GetRuntime();
    auto& probe = screen.Driver().GetScene().CreateObject("Probe").AddComponent<StageProbe>();
    // Runs one frame with the probe already in the scene, so that its first frame is not among the
    // measured ones.
    screen.FullFrame();
    Clock::time_point laidOut;
    Clock::time_point listed;
    // Subscribed after the interface's own hooks, so each runs just after the interface's stage.
    const auto layoutHook = runtime.OnLayout.Subscribe([&] { laidOut = Clock::now(); });
    const auto drawHook = runtime.OnDraw.Subscribe([&] { listed = Clock::now(); });
    Micros change{};
    Micros update{};
    Micros layout{};
    Micros list{};
    Micros end{};
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        screen.Change();
        const Clock::time_point changed = Clock::now();
        screen.RunFrame();
        const Clock::time_point done = Clock::now();
        // The five spans join end to end, from begin through changed, updated, laidOut and listed
        // to done, so their sum is the whole iteration and no time is left out or counted twice.
        change += changed - begin;
        update += probe.updated - changed;
        layout += laidOut - probe.updated;
        list += listed - laidOut;
        end += done - listed;
    }
    // The hooks hold references to local variables of this function, so they are removed before
    // those go out of scope while the runtime still exists.
    runtime.OnLayout.Unsubscribe(layoutHook);
    runtime.OnDraw.Unsubscribe(drawHook);
    const double frames = static_cast<double>(state.iterations());
    state.counters["change_us"] = change.count() / frames;
    state.counters["update_us"] = update.count() / frames;
    state.counters["layout_us"] = layout.count() / frames;
    state.counters["drawlist_us"] = list.count() / frames;
    state.counters["end_us"] = end.count() / frames;
}
BENCHMARK(BM_WidgetScreenFrameStages)->Unit(benchmark::kMicrosecond);

// The interface's layout pass alone, after the frame's changes.
void BM_WidgetScreenLayout(benchmark::State& state) {
    WidgetScreen screen;
    for (auto _ : state) {
        // Change is inside the timed loop, so the figure includes setting the texts; "change_us"
        // of the stage benchmark shows how large that share is.
        screen.Change();
        screen.Interface().UpdateLayout();
    }
}
BENCHMARK(BM_WidgetScreenLayout)->Unit(benchmark::kMicrosecond);

// The draw list alone, of the laid-out screen.
void BM_WidgetScreenDrawList(benchmark::State& state) {
    WidgetScreen screen;
    for (auto _ : state) {
        // Nothing changes between iterations: each one rebuilds the list from the layout that the
        // constructor's last frame left.
        screen.Interface().BuildDrawList();
        benchmark::DoNotOptimize(screen.Interface().GetDrawList().Size());
    }
}
BENCHMARK(BM_WidgetScreenDrawList)->Unit(benchmark::kMicrosecond);

// The software rendering alone, of a frame's draw list (the textures already made).
void BM_WidgetScreenRender(benchmark::State& state) {
    WidgetScreen screen;
    for (auto _ : state) {
        screen.Render();
    }
}
BENCHMARK(BM_WidgetScreenRender)->Unit(benchmark::kMicrosecond);

// The software rendering of one kind of drawing only (the clips kept): where the rendering time goes.
enum class DrawnPart { Clear, Backdrop, SlicedPlain, SlicedTinted, Icons, Texts, Line };

bool InPart(const DrawCommand& command, DrawnPart part) {
    const bool sprite = command.type == DrawCommandType::Sprite;
    const bool sliced = sprite && command.sliced;
    const bool tinted = !(command.color == Color::White());
    // The one sprite as wide as the canvas.
    const bool backdrop = sprite && !sliced && command.rect.width >= Canvas::ReferenceSize.x;
    switch (part) {
    case DrawnPart::Clear:
        // Matches nothing, so this part times only the clearing and the clips. It is the base to
        // subtract from the other parts.
        return false;
    case DrawnPart::SlicedPlain:
        return sliced && !tinted;
    case DrawnPart::SlicedTinted:
        return sliced && tinted;
    case DrawnPart::Backdrop:
        return backdrop;
    case DrawnPart::Icons:
        return sprite && !sliced && !backdrop;
    case DrawnPart::Texts:
        return command.type == DrawCommandType::Text;
    case DrawnPart::Line:
        return command.type == DrawCommandType::Polyline;
    }
    return false;
}

void BM_WidgetScreenRenderPart(benchmark::State& state) {
    const auto part = static_cast<DrawnPart>(state.range(0));
    WidgetScreen screen;
    const DrawList& full = screen.Interface().GetDrawList();
    DrawList list;
    int count = 0;
    for (const DrawCommand& command : full.Commands()) {
        // All clips are copied in their original order, whatever the part. Each push keeps its
        // pop, and the remaining commands are cut off just as on the full screen.
        if (command.type == DrawCommandType::PushClip || command.type == DrawCommandType::PopClip) {
            list.Add(command);
        } else if (InPart(command, part)) {
            ++count;
            if (command.type == DrawCommandType::Polyline) {
                // A polyline command holds only a start and a count into its own list's point
                // array. Added as it is, it would refer to points the new list does not have, so
                // the points are taken from the full list and recorded afresh.
                list.DrawPolyline(std::span(full.Points()).subspan(command.firstPoint, command.pointCount),
                                  command.thickness, command.color, command.closed);
            } else {
                list.Add(command);
            }
        }
    }
    Renderer& renderer = screen.GetRenderer();
    for (auto _ : state) {
        renderer.Clear(Color::FromBytes(255, 240, 224));
        renderer.Draw(list);
        renderer.EndFrame();
    }
    // Counts the commands of the chosen part without the clips, unlike the counter of the same
    // name in Describe.
    state.counters["commands"] = count;
}
// The range runs from 0 to Line, so Line has to stay the last enumerator; a part added after it
// would not be run.
BENCHMARK(BM_WidgetScreenRenderPart)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("part")
    ->DenseRange(0, static_cast<int>(DrawnPart::Line));

// A full frame while the task list glides after a fling.
void BM_WidgetScreenScrolling(benchmark::State& state) {
    WidgetScreen screen;
    int frame = 0;
    for (auto _ : state) {
        // The test sees the old value and the body the raised one. At 0 the body works with 1 and
        // starts from position 1 at speed 1500; at 60 it works with 61 and starts from position 0
        // at -1500. Each fling thus has 60 frames to glide, and the two directions alternate.
        if (frame++ % 60 == 0) {
            screen.Tasks().SetVerticalNormalizedPosition(frame % 120 < 60 ? 1.0f : 0.0f);
            screen.Tasks().SetVelocity({0.0f, frame % 120 < 60 ? 1500.0f : -1500.0f});
        }
        screen.FullFrame();
    }
    state.counters["position"] = screen.Tasks().GetVerticalNormalizedPosition();
}
BENCHMARK(BM_WidgetScreenScrolling)->Unit(benchmark::kMicrosecond);

} // namespace
