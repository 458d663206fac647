#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"

#include <optional>
#include <string>

namespace Quelt {

// One selectable amount button (shares to trade, a share of the cash, a bet): a tap raises OnClick and
// the owner decides what is selected; a selected button shows its highlight.
class SharesAmountButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::SceneObject> selectedBackground;

    Engine::Event<>& OnClick() { return *onClick; }
    void SetSelected(bool value);
    void NotifyClicked() { OnClick().Raise(); }
    std::optional<bool> IsSelected() const { return *selected; }
    // The caption: the first label below the button, inactive ones included.
    void SetText(const std::string& text);
    std::string GetText() const;

protected:
    void OnBeforeFirstFrame() override;

private:
    Engine::RuntimeField<Engine::Event<>> onClick;
    Engine::RuntimeField<std::optional<bool>> selected;
};

} // namespace Quelt
