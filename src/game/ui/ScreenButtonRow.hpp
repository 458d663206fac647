#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/ui/ButtonScreenSwitchingBehaviour.hpp"
#include "game/ui/ScreenSwitchSimpleButton.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Quelt {

// An authored pair of a screen and the button of a row that opens it.
template <class TSource> struct ScreenButtonPair {
    Engine::Ref<Engine::SceneObject> screen;
    Engine::Ref<TSource> button;
};

// Relays the clicks of one button of a row (a bottom-bar button or a tab) and keeps that button.
template <class TSource> class SourcedScreenSwitchButton : public ScreenSwitchSimpleButton {
public:
    explicit SourcedScreenSwitchButton(TSource& source)
        : ScreenSwitchSimpleButton([&source](std::function<void()> relay) { source.OnClicked().Subscribe(relay); }),
          sourceButton(source) {}

    TSource* Source() const { return sourceButton.Get(); }

private:
    Engine::Ref<TSource> sourceButton;
};

// The set-up both rows share: one wrapper per button of the controller; a click maps to the
// screen of the first pair naming that button; every screen maps to its pair's button.
template <class TSource>
void SetupScreenButtonRow(ButtonScreenSwitchingBehaviour<SourcedScreenSwitchButton<TSource>>& behaviour,
                          const std::vector<Engine::Ref<TSource>>& controllerButtons,
                          const std::vector<ScreenButtonPair<TSource>>& pairs,
                          std::function<void(TSource&)> showSelected) {
    using Wrapper = SourcedScreenSwitchButton<TSource>;
    using Behaviour = ButtonScreenSwitchingBehaviour<Wrapper>;
    std::vector<std::shared_ptr<Wrapper>> wrappers;
    for (const auto& button : controllerButtons) {
        if (button) {
            wrappers.push_back(std::make_shared<Wrapper>(*button));
        }
    }
    auto wrapperOf = [&wrappers](const TSource* source) -> std::shared_ptr<Wrapper> {
        for (const auto& wrapper : wrappers) {
            if (wrapper->Source() == source) {
                return wrapper;
            }
        }
        return nullptr;
    };
    typename Behaviour::ButtonToScreenMap buttonToScreen;
    typename Behaviour::ScreenToButtonMap screenToButton;
    for (const auto& pair : pairs) {
        auto wrapper = wrapperOf(pair.button.Get());
        if (!wrapper || !pair.screen) {
            continue;
        }
        buttonToScreen.try_emplace(wrapper.get(), pair.screen);
        screenToButton.insert_or_assign(pair.screen.Get(), wrapper);
    }
    behaviour.Setup(wrappers, std::move(buttonToScreen), std::move(screenToButton), [showSelected](Wrapper& wrapper) {
        if (TSource* source = wrapper.Source(); source != nullptr && showSelected) {
            showSelected(*source);
        }
    });
}

} // namespace Quelt
