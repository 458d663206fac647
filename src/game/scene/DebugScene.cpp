/*
 * Builds the debug panel and, next to it under the same root, a tools object holding the top-bar
 * test and the frame counter. Build runs BuildPanel first, which adds the DebugUI component and
 * passes it through the header, values and button-list helpers so that each can store the widgets
 * it makes there. The tools are created after the panel and so lie above it. Pointers to the
 * finished components go back to the caller in Parts.
 */
#include "game/scene/DebugScene.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/ScrollListScene.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/DebugUI.hpp"
#include "game/ui/FPSCounter.hpp"
#include "game/ui/MainOverlayTest.hpp"
#include "game/ui/MainOverlayTopBar.hpp"
#include "utility/debugging/DebugObject.hpp"

namespace Quelt {

namespace {

// The panel is laid out from both ends: the header and the values card stack down from the top,
// the restart button is measured up from the canvas height of 960, and the list gets what remains.
// Raising ValuesHeight by 20 therefore moves ListTop down by 20 and cuts ListHeight by the same
// amount.
constexpr float Width = 540.0f;
constexpr float HeaderHeight = 84.0f;
constexpr float CardWidth = Width - 2 * Theme::Margin;
constexpr float ValuesTop = HeaderHeight;
constexpr float ValuesHeight = 268.0f;
constexpr float RestartHeight = 64.0f;
constexpr float RestartTop = 960.0f - Theme::Margin - RestartHeight;
constexpr float ListTop = ValuesTop + ValuesHeight + Theme::Gap;
constexpr float ListHeight = RestartTop - Theme::Gap - ListTop;

void BuildHeader(const SceneKit& kit, Engine::SceneObject& panel, DebugUI& debugUI) {
    Engine::SceneObject& header = kit.Box("Header", panel, 0, 0, Width, HeaderHeight).GetSceneObject();
    kit.Icon("Icon", header, Theme::Margin + 4, 18, 44, ThemeIcons::Wrench);
    kit.Label(kit.Box("Title", header, 74, 0, 300, HeaderHeight).GetSceneObject(), "Debug", Theme::Title,
              Theme::DebugInk, true);
    // The button is a little larger than the smallest touch target; half of the header height left
    // over goes above it, which centres it whatever the size.
    const float closeSize = Theme::MinTouch + 8;
    debugUI.closeButton = &kit.Haptic(kit.IconButton("Close", header, Width - Theme::Margin - closeSize,
                                                     (HeaderHeight - closeSize) * 0.5f, closeSize, ThemeIcons::Close,
                                                     Theme::DebugSurface));
}

void BuildValues(const SceneKit& kit, Engine::SceneObject& panel, DebugUI& debugUI) {
    Engine::SceneObject& card =
        kit.Box("Values", panel, Theme::Margin, ValuesTop, CardWidth, ValuesHeight).GetSceneObject();
    kit.Image(card, Theme::Plain, Theme::DebugSurface);
    auto& label = kit.Label(kit.Fill("Text", card, 16).GetSceneObject(), "", Theme::Caption + 1, Theme::DebugInk);
    // Top-left alignment keeps the first line in place however many lines the text gets.
    label.SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Top);
    debugUI.currentValuesText = &label;
}

// One row of the button list; a gap row (no action) is drawn as nothing at all.
Engine::Button& BuildButtonRow(const SceneKit& kit, Engine::SceneObject& content) {
    auto& button = kit.CaptionButton("DebugButton", content, 0, 0, CardWidth - 8, Theme::DebugRowHeight,
                                     Theme::Secondary, "", Theme::Body);
    button.Looks().disabled = Engine::Color::Clear();
    // A layout group reads row heights from this element; equal minimum and preferred values keep
    // a row from being squeezed when there are many of them.
    auto& element = button.GetSceneObject().AddComponent<Engine::LayoutElement>();
    element.SetMinHeight(Theme::DebugRowHeight);
    element.SetPreferredHeight(Theme::DebugRowHeight);
    return kit.Haptic(button);
}

void BuildButtonList(const SceneKit& kit, Engine::SceneObject& panel, DebugUI& debugUI) {
    const ScrollListScene::Parts list =
        ScrollListScene::Build(kit, panel, Theme::Margin, ListTop, CardWidth, ListHeight, {6, {4, 4, 2, 8}});
    // The one row built here serves the pool as its template, with the caption left empty for
    // whoever fills the rows.
    debugUI.debugButtonsPool.SetInstanceTemplate(&BuildButtonRow(kit, *list.content));
}

DebugUI& BuildPanel(const SceneKit& kit, Engine::SceneObject& root) {
    Engine::SceneObject& panel = kit.Fill("DebugPanel", root).GetSceneObject();
    // Opaque and a ray target: nothing below takes a tap while the panel is open.
    auto& background = panel.AddComponent<Engine::InterfaceImage>();
    background.SetColor(Theme::DebugBackground);
    auto& debugUI = panel.AddComponent<DebugUI>();
    BuildHeader(kit, panel, debugUI);
    BuildValues(kit, panel, debugUI);
    BuildButtonList(kit, panel, debugUI);
    // Sits on the panel itself, below the list, so it stays put while the rows scroll. The button
    // is only stored here; no action is attached to it.
    debugUI.restartSaveButton =
        &kit.Haptic(kit.CaptionButton("RestartSave", panel, Theme::Margin, RestartTop, CardWidth, RestartHeight,
                                      Theme::Danger, "<sprite name=\"IconRestart\"> Erase save and restart"));
    return debugUI;
}

} // namespace

DebugScene::Parts DebugScene::Build(const SceneKit& kit, Engine::SceneObject& root, MainOverlayTopBar& topBar) {
    Parts parts;
    parts.debugUI = &BuildPanel(kit, root);

    // The tools hang from the root and not from the panel, so hiding the panel does not hide the
    // frame counter.
    Engine::SceneObject& tools = kit.Fill("DebugTools", root).GetSceneObject();
    parts.debugTools = &tools.AddComponent<Debugging::DebugObject>();
    auto& overlayTest = kit.Fill("TopBarTest", tools).GetSceneObject().AddComponent<MainOverlayTest>();
    // Keeps only the address, so the top bar has to outlive this component.
    overlayTest.topBar = &topBar;
    parts.overlayTest = &overlayTest;

    Engine::SceneObject& counter =
        kit.Box("FPSCounter", tools, Theme::Margin, Theme::TopBarHeight + 6, 132, 32).GetSceneObject();
    kit.Image(counter, Theme::Pill, Theme::Toast);
    auto& fps = counter.AddComponent<Debugging::FPSCounter>();
    fps.textField = &kit.Label(kit.Fill("Text", counter).GetSceneObject(), "FPS: 0", Theme::Caption, Theme::OnAccent,
                               true, Engine::HorizontalAlignment::Center);
    parts.fpsCounter = &fps;
    return parts;
}

} // namespace Quelt
