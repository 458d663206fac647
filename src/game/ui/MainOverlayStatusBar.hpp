#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/config/UIConfig.hpp"
#include "game/ui/StatusBar.hpp"
#include "game/ui/StatusWarning.hpp"

namespace Quelt {

// One vital on the top bar: its bar, "value/maximum" and a warning badge while it runs low.
class MainOverlayStatusBar : public Engine::Component {
public:
    Engine::Ref<StatusBar> statusBar;
    Engine::Ref<Engine::RichTextLabel> valueTextField;
    Engine::Ref<StatusWarning> statusWarning;

    static constexpr float warningPercentageTrigger() { return UIConfig::StatusWarningPercentageTrigger; }

    void SetProgress(int value, int maxValue);
    void SetProgressAnimated(int value, int maxValue, bool overflowed);

    int Value() const { return value; }
    int MaxValue() const { return maxValue; }
    // Whether a ratio counts as low: at or below the trigger, or as good as equal to it.
    static bool IsLow(float ratio);

private:
    void UpdateLabelAndBadge();
    float Ratio() const { return static_cast<float>(value) / static_cast<float>(maxValue); }

    int value = 0;
    int maxValue = 0;
};

} // namespace Quelt
