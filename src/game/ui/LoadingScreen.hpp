/*
 * Declares the loading panel, whose visible state is driven by Show and Hide and whose dots
 * advance on a fixed interval.
 */
#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "utility/animations/EntryAnimation.hpp"

#include <optional>

namespace Quelt {

// The panel shown while the game starts, with "Loading" and cycling dots.
class LoadingScreen : public Engine::Component {
public:
    // Seconds between two steps of the dots; the cycle has four steps, so it repeats every 2
    // seconds.
    static constexpr double DotInterval = 0.5;

    Engine::Ref<Engine::RichTextLabel> loadingText;
    Engine::Ref<UI::Animations::EntryAnimation> entryAnimation;

    void Show();
    void Hide();
    std::optional<bool> IsShown() const { return *shown; }

protected:
    void OnEnable() override;
    void OnBeforeFirstFrame() override;

private:
    Engine::Routine AnimateDots();

    // Empty until Show, Hide or the first frame settles it, which lets the first frame respect an
    // earlier call.
    Engine::RuntimeField<std::optional<bool>> shown;
};

} // namespace Quelt
