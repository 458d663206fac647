#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/StatusBar.hpp"

namespace Quelt {

// A vital on the statistics screen: a plain bar with "value/maximum", no badge, no animation.
class StatsScreenStatusBar : public Engine::Component {
public:
    Engine::Ref<StatusBar> statusBar;
    Engine::Ref<Engine::RichTextLabel> valueTextField;

    void SetMaxValue(int value);
    void SetValue(int value);
    int CurrentValue() const { return currentValue; }
    int MaxValue() const { return maxValue; }

private:
    void UpdateUI();

    int currentValue = 0;
    int maxValue = 0;
};

} // namespace Quelt
