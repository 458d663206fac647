/*
 * Makes the row object of a tab group with its three linked components, and the tabs that stand in
 * it. Build has to run first, as AddTab needs the row. AddTab only creates a tab: the caller still
 * has to pair it with a screen in the tab switcher.
 */
#include "game/scene/TabRowScene.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/MainScreenSwitchingButtonHaptic.hpp"
#include "game/ui/TabButton.hpp"
#include "game/ui/TabButtonsController.hpp"
#include "game/ui/TabSwitcher.hpp"

namespace Quelt {

TabRowScene::Parts TabRowScene::Build(const SceneKit& kit, Engine::SceneObject& screens, const char* name,
                                      float height) {
    Parts parts;
    parts.row = &kit.Box(name, screens, 0, 0, 540, height).GetSceneObject();
    auto& controller = parts.row->AddComponent<TabButtonsController>();
    // The components form a chain, from the hideable switcher to the tab switcher to the
    // controller. Parts leaves the controller out, as it can be reached through the tab switcher.
    parts.tabSwitcher = &parts.row->AddComponent<TabSwitcher>();
    parts.tabSwitcher->tabButtonsController = &controller;
    parts.hideable = &parts.row->AddComponent<HideableTabsSwitcher>();
    parts.hideable->tabSwitcher = parts.tabSwitcher;
    return parts;
}

// An orange pill while selected, a white one otherwise.
TabButton& TabRowScene::AddTab(const SceneKit& kit, Engine::SceneObject& row, const char* name, const char* caption,
                               const TabPlace& place) {
    Engine::SceneObject& object = kit.Box(name, row, place.x, place.y, place.width, place.height).GetSceneObject();
    // Invisible, but it lets the whole box take presses, whichever pill is showing.
    kit.Image(object, Theme::Plain, Engine::Color::Clear(), true);
    auto& tab = object.AddComponent<TabButton>();
    tab.button = &object.AddComponent<Engine::Button>();
    object.AddComponent<MainScreenSwitchingButtonHaptic>();
    // Both pills fill the tab and lie on each other, so only one may be active at a time. The
    // caption is made after them to stay in front.
    Engine::SceneObject& on = kit.Fill("Selected", object).GetSceneObject();
    kit.Image(on, Theme::Pill, Theme::Accent);
    Engine::SceneObject& off = kit.Fill("NotSelected", object).GetSceneObject();
    kit.Image(off, Theme::Pill, Theme::Surface);
    tab.selectedBackground = &on;
    tab.notSelectedBackground = &off;
    tab.selectedTextColor = Theme::OnAccent;
    if (place.icon == nullptr) {
        tab.textField = &kit.Label(kit.Fill("Caption", object).GetSceneObject(), caption, Theme::Body, Theme::InkSoft,
                                   true, Engine::HorizontalAlignment::Center);
        return tab;
    }
    constexpr float iconSize = 28.0f;
    // For the default height of 46, y is (46 - 28) / 2 = 9. The icon ends at 44; the caption
    // starts at 50 and stops 8 before the right edge.
    kit.Icon("Icon", object, 16, (place.height - iconSize) * 0.5f, iconSize, place.icon);
    tab.textField =
        &kit.Text("Caption", object, 50, 0, place.width - 58, place.height, caption, Theme::Body, Theme::InkSoft, true);
    return tab;
}

} // namespace Quelt
