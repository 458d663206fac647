#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "game/ui/TabButton.hpp"

#include <vector>

namespace Quelt {

// The tabs of a row (all below it, inactive ones too, gathered when it is created).
class TabButtonsController : public Engine::Component {
public:
    const std::vector<Engine::Ref<TabButton>>& Buttons() const { return *buttons; }
    // Selects the tab when given and marks every other one not selected.
    void ShowButtonSelected(TabButton* button);

protected:
    void OnCreate() override;

private:
    Engine::RuntimeField<std::vector<Engine::Ref<TabButton>>> buttons;
};

} // namespace Quelt
