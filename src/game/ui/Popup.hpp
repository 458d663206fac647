#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "game/ui/PopupsStack.hpp"
#include "utility/animations/EntryAnimation.hpp"

#include <optional>

namespace Quelt {

// What every popup shares: it opens by showing its entry animation and pushing itself on the
// stack, closes by hiding and removing itself, and hides at once before its first frame unless
// something opened it earlier in that frame.
class Popup : public Engine::Component {
public:
    Engine::Ref<PopupsStack> popupsStack;
    Engine::Ref<UI::Animations::EntryAnimation> entryAnimation;

    // Unset until the first open, close or first frame.
    std::optional<bool> IsOpen() const { return *open; }

protected:
    void OpenPopup();
    void ClosePopup();
    void HideIfUnset();

private:
    Engine::RuntimeField<std::optional<bool>> open;
};

} // namespace Quelt
