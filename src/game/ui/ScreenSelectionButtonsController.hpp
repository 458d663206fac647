#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "game/ui/ScreenSelectionButton.hpp"

#include <vector>

namespace Quelt {

// The bottom bar's buttons (the active ones below it when it is created); one shows selected at a time.
class ScreenSelectionButtonsController : public Engine::Component {
public:
    const std::vector<Engine::Ref<ScreenSelectionButton>>& Buttons() const { return *buttons; }
    void ShowButtonSelected(ScreenSelectionButton& button);

protected:
    void OnCreate() override;

private:
    Engine::RuntimeField<std::vector<Engine::Ref<ScreenSelectionButton>>> buttons;
};

} // namespace Quelt
