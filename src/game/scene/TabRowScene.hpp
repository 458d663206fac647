#pragma once

namespace Engine {
class SceneObject;
}

namespace Quelt {

class HideableTabsSwitcher;
class SceneKit;
class TabButton;
class TabSwitcher;

// The row of tabs over a tab group's screens: its controller, its switcher and the switcher that hides
// the row with the group, and the pill-shaped tabs in it.
class TabRowScene {
public:
    struct Parts {
        Engine::SceneObject* row = nullptr;
        TabSwitcher* tabSwitcher = nullptr;
        HideableTabsSwitcher* hideable = nullptr;
    };
    // Where a tab stands in its row; a tab with an icon shows it left of a left-aligned caption.
    struct TabPlace {
        float x = 0.0f;
        float y = 8.0f;
        float width = 124.0f;
        float height = 46.0f;
        const char* icon = nullptr;
    };

    // The row across the top of the screens' area.
    static Parts Build(const SceneKit& kit, Engine::SceneObject& screens, const char* name, float height);
    static TabButton& AddTab(const SceneKit& kit, Engine::SceneObject& row, const char* name, const char* caption,
                             const TabPlace& place);
};

} // namespace Quelt
