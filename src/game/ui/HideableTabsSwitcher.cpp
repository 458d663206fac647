/*
 * Works out whether a row of tabs is visible from two pieces of state, the current screen and the
 * list of hide requesters. The methods that change either one end in UpdateVisibility, which
 * computes the answer afresh and snaps or tweens the row to it. Picking the right tab button is
 * left to the TabSwitcher.
 */
#include "game/ui/HideableTabsSwitcher.hpp"

#include "engine/tween/Tweens.hpp"
#include "game/config/UIConfig.hpp"

#include <algorithm>

namespace Quelt {

void HideableTabsSwitcher::OnBeforeFirstFrame() {
    if (tabSwitcher) {
        tabSwitcher->Setup();
    }
    UpdateVisibility(false);
}

void HideableTabsSwitcher::RegisterDefaultOpenBehaviour(Engine::SceneObject& screen,
                                                        std::function<void()> openBehaviour) {
    if (tabSwitcher) {
        tabSwitcher->RegisterDefaultOpenBehaviour(screen, std::move(openBehaviour));
    }
}

void HideableTabsSwitcher::RegisterScreenSwitched(Engine::SceneObject& screen, bool asReturn) {
    if (tabSwitcher) {
        // A screen may open before this component's first frame, so the tabs are set up here too
        // before one is selected.
        tabSwitcher->Setup();
        tabSwitcher->SetButtonForScreen(screen);
    }
    Engine::SceneObject& row = GetSceneObject();
    // Moving the row under the parent of something inside the row would make it its own ancestor,
    // so such screens leave it in place.
    if (&screen != &row && !screen.IsDescendantOf(row)) {
        row.SetParent(screen.GetParent());
        row.SetSiblingIndex(screen.GetSiblingIndex() + 1);
    }
    currentScreen = Engine::Ref<Engine::SceneObject>(screen);
    UpdateVisibility(asReturn);
}

void HideableTabsSwitcher::RegisterScreenClosed(const Engine::SceneObject& screen) {
    // A close that arrives after another screen became current is ignored, or it would hide the
    // new screen's tabs.
    if (currentScreen.Get() == &screen) {
        currentScreen.Reset();
        UpdateVisibility(false);
    }
}

void HideableTabsSwitcher::RegisterHideRequester(const void* requester) {
    hideRequesters->push_back(requester);
    UpdateVisibility(false);
}

void HideableTabsSwitcher::UnregisterHideRequester(const void* requester) {
    auto found = std::find(hideRequesters->begin(), hideRequesters->end(), requester);
    if (found != hideRequesters->end()) {
        hideRequesters->erase(found);
    }
    UpdateVisibility(false);
}

void HideableTabsSwitcher::SetScreen(Engine::SceneObject* screen, bool asReturn) {
    currentScreen = Engine::Ref<Engine::SceneObject>(screen);
    UpdateVisibility(asReturn);
}

void HideableTabsSwitcher::UpdateVisibility(bool asReturn) {
    const bool visible = currentScreen && hideRequesters->empty();
    Engine::SceneObject& row = GetSceneObject();
    constexpr float duration = UIConfig::ScreenSwitchingAnimationsDuration;
    // The first call has no earlier state to animate from, so like a return it sets the scale at
    // once.
    if (!shown->has_value() || asReturn) {
        Engine::Tweens::Kill(row);
        row.SetActive(visible);
        const float scale = visible ? 1.0f : 0.0f;
        row.SetLocalScale({scale, scale, scale});
    } else {
        Engine::Tweens::Kill(row);
        if (visible) {
            row.SetActive(true);
            // Only a row that was hidden starts from zero width; one already shown keeps its
            // scale, so repeated calls don't make it collapse and grow again.
            if (!**shown) {
                row.SetLocalScale({0.0f, row.GetLocalScale().y, 1.0f});
            }
            Engine::Tweens::LocalScale(row, Engine::Vector3{1.0f, 1.0f, 1.0f}, duration)
                .SetEase(Engine::Ease::OutQuad)
                .SetRealTime();
        } else {
            Engine::Ref<Engine::SceneObject> target(row);
            // Hiding keeps the width and flattens the height, and the row stays active until the
            // tween completes.
            Engine::Tweens::LocalScale(row, Engine::Vector3{row.GetLocalScale().x, 0.0f, 0.0f}, duration)
                .SetEase(Engine::Ease::OutQuad)
                .SetRealTime()
                .OnComplete([target] {
                    if (target) {
                        target->SetActive(false);
                    }
                });
        }
    }
    *shown = visible;
}

} // namespace Quelt
