/*
 * Builds the bottom bar: a panel with five screen buttons, the notice marks on some of them, and a
 * clear block over the whole bar. Each button carries a selected and a quiet version of its icon
 * and caption, kept in its ScreenSelectionButton. Build collects the buttons by their position in
 * the entry table and returns pointers to the parts the rest of the scene needs.
 */
#include "game/scene/BottomBarScene.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/CheckOutIcon.hpp"
#include "game/ui/MainScreenSwitchingButtonHaptic.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/StatusWarning.hpp"

namespace Quelt {

namespace {

// Five buttons of 104 starting at x = 2 end at 522, inside the 524 wide panel. The height of 92
// from y = 4 ends at 96 of 100.
constexpr float ButtonWidth = 104.0f;
constexpr float ButtonHeight = 92.0f;

// One button: a highlighted icon and caption while selected, a quiet one otherwise.
ScreenSelectionButton& BuildButton(const SceneKit& kit, Engine::SceneObject& parent, const char* name,
                                   const char* caption, const char* icon, float x) {
    Engine::SceneObject& object = kit.Box(name, parent, x, 4, ButtonWidth, ButtonHeight).GetSceneObject();
    // A clear image gives the button a tap area over its full size, including the space around the
    // icon and caption.
    kit.Image(object, Theme::Plain, Engine::Color::Clear(), true);
    auto& selection = object.AddComponent<ScreenSelectionButton>();
    selection.button = &object.AddComponent<Engine::Button>();
    object.AddComponent<MainScreenSwitchingButtonHaptic>();

    // Both versions fill the button and are complete in themselves, so a change of selection only
    // has to show one and hide the other.
    Engine::SceneObject& selected = kit.Fill("Selected", object).GetSceneObject();
    kit.Image(kit.Box("Highlight", selected, 12, 4, 80, 84).GetSceneObject(), Theme::Plain,
              Theme::Accent.WithAlpha(0.18f));
    kit.Icon("Icon", selected, 28, 8, 48, icon);
    kit.Label(kit.Box("Caption", selected, 0, 58, ButtonWidth, 26).GetSceneObject(), caption, Theme::Caption,
              Theme::Accent, true, Engine::HorizontalAlignment::Center);
    selection.selectedIcon = &selected;

    Engine::SceneObject& quiet = kit.Fill("NotSelected", object).GetSceneObject();
    // The quiet icon is smaller but shares its centre with the selected one: 32 + 20 and 28 + 24
    // both give x = 52, and y is 32 for both. The icon therefore does not jump when the selection
    // changes.
    kit.Icon("Icon", quiet, 32, 12, 40, icon);
    kit.Label(kit.Box("Caption", quiet, 0, 58, ButtonWidth, 26).GetSceneObject(), caption, Theme::Caption,
              Theme::InkSoft, false, Engine::HorizontalAlignment::Center);
    selection.notSelectedIcon = &quiet;
    return selection;
}

CheckOutIcon& BuildDot(const SceneKit& kit, Engine::SceneObject& button) {
    auto& dot = kit.Centered("CheckOut", button, 78, 14, 22, 22);
    kit.Image(dot.GetSceneObject(), Theme::Badge, Theme::Danger);
    return dot.GetSceneObject().AddComponent<CheckOutIcon>();
}

} // namespace

BottomBarScene::Parts BottomBarScene::Build(const SceneKit& kit, Engine::SceneObject& root) {
    Parts parts;
    // Subtracting the bar's own height puts its lower edge at y = 960 whatever
    // Theme::BottomBarHeight is.
    Engine::SceneObject& object =
        kit.Box("BottomBar", root, 0, 960 - Theme::BottomBarHeight, 540, Theme::BottomBarHeight).GetSceneObject();
    Engine::SceneObject& panel = kit.Box("Panel", object, 8, 0, 524, 100).GetSceneObject();
    kit.Panel(panel);
    auto& controller = panel.AddComponent<ScreenSelectionButtonsController>();
    parts.switcher = &panel.AddComponent<ScreensButtonsSwitcher>();
    parts.switcher->screenSelectionButtonsController = &controller;

    struct Entry {
        const char* name;
        const char* caption;
        const char* icon;
    };
    // The order matters beyond the layout: the code below picks buttons by index, so moving an
    // entry means changing those indices too. The array size and the loop bound of 5 must match
    // the number of entries.
    const Entry entries[] = {{"Home", "Home", ThemeIcons::Home},
                             {"Work", "Work", ThemeIcons::Work},
                             {"Education", "School", ThemeIcons::School},
                             {"Shop", "Shop", ThemeIcons::Shop},
                             {"Bank", "Bank", ThemeIcons::Bank}};
    ScreenSelectionButton* buttons[5] = {};
    for (int i = 0; i < 5; ++i) {
        buttons[i] = &BuildButton(kit, panel, entries[i].name, entries[i].caption, entries[i].icon,
                                  2.0f + static_cast<float>(i) * ButtonWidth);
    }
    parts.homeButton = buttons[0]->button.Get();
    parts.workButton = buttons[1]->button.Get();
    parts.educationButton = buttons[2]->button.Get();
    parts.shopButton = buttons[3]->button.Get();
    // Home, Work and Education get a dot, each on its own button, so it moves with that button.
    parts.homeCheckOutIcon = &BuildDot(kit, buttons[0]->GetSceneObject());
    parts.workCheckOutIcon = &BuildDot(kit, buttons[1]->GetSceneObject());
    parts.educationsCheckOutIcon = &BuildDot(kit, buttons[2]->GetSceneObject());
    // Placed at x = 26 opposite the dot at x = 78, both 26 units from the centre of the 104 wide
    // button, so Home can show the two marks at once without overlap.
    auto& warning = kit.Centered("StatusWarning", buttons[0]->GetSceneObject(), 26, 14, 26, 26);
    kit.Image(warning.GetSceneObject(), ThemeIcons::Alert);
    parts.homeStatusWarning = &warning.GetSceneObject().AddComponent<StatusWarning>();

    // The block is a child of the bar and not of the panel, and is created after it, so it covers
    // all the buttons at once. It is returned for the caller to control.
    Engine::SceneObject& block = kit.Fill("InputsBlock", object).GetSceneObject();
    kit.Image(block, Theme::Plain, Engine::Color::Clear(), true);
    parts.inputsBlock = &block;
    return parts;
}

} // namespace Quelt
