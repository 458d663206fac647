#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneObject.hpp"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Quelt {

// The mechanism shared by the bottom bar and the tab rows: a click runs the open action its
// screen registered, and a screen that opens asks for its button to be shown selected.
template <class TButton>
class ButtonScreenSwitchingBehaviour : public std::enable_shared_from_this<ButtonScreenSwitchingBehaviour<TButton>> {
public:
    using ButtonPtr = std::shared_ptr<TButton>;
    using ButtonToScreenMap = std::map<const TButton*, Engine::Ref<Engine::SceneObject>>;
    using ScreenToButtonMap = std::map<const Engine::SceneObject*, ButtonPtr>;

    void Setup(const std::vector<ButtonPtr>& buttons, ButtonToScreenMap buttonToScreen,
               ScreenToButtonMap screenToButton, std::function<void(TButton&)> showSelected) {
        buttonToScreenMap = std::move(buttonToScreen);
        screenToButtonMap = std::move(screenToButton);
        showButtonSelected = std::move(showSelected);
        std::weak_ptr<ButtonScreenSwitchingBehaviour> weak = this->shared_from_this();
        for (const ButtonPtr& button : buttons) {
            const TButton* key = button.get();
            button->OnClicked().Subscribe([weak, key] {
                if (auto self = weak.lock()) {
                    self->OnButtonClicked(key);
                }
            });
        }
    }

    void RegisterDefaultOpenBehaviour(Engine::SceneObject& screen, std::function<void()> openBehaviour) {
        defaultOpenBehaviours.insert_or_assign(&screen, std::move(openBehaviour));
    }

    void SetButtonForScreen(const Engine::SceneObject& screen) {
        auto found = screenToButtonMap.find(&screen);
        if (found != screenToButtonMap.end() && found->second && showButtonSelected) {
            showButtonSelected(*found->second);
        }
    }

private:
    void OnButtonClicked(const TButton* button) {
        auto screen = buttonToScreenMap.find(button);
        if (screen == buttonToScreenMap.end() || !screen->second) {
            return;
        }
        auto open = defaultOpenBehaviours.find(screen->second.Get());
        if (open != defaultOpenBehaviours.end() && open->second) {
            // A copy: the action may register a new one for the same screen while it runs.
            auto action = open->second;
            action();
        }
    }

    std::map<const Engine::SceneObject*, std::function<void()>> defaultOpenBehaviours;
    ButtonToScreenMap buttonToScreenMap;
    ScreenToButtonMap screenToButtonMap;
    std::function<void(TButton&)> showButtonSelected;
};

} // namespace Quelt
