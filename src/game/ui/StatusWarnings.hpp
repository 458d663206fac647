#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/ui/StatusNotification.hpp"

#include <string>

namespace Quelt {

// Where every screen sends its short feedback texts; warnings and information look the same.
class StatusWarnings : public Engine::Component {
public:
    Engine::Ref<StatusNotification> universalWarning;

    void ShowTextWarning(const std::string& text) { ShowTextWarning(text, 1.0f); }
    void ShowTextWarning(const std::string& text, float duration);
    void ShowTextInformation(const std::string& text) { ShowTextInformation(text, 1.0f); }
    void ShowTextInformation(const std::string& text, float duration);
    void ShowNoEnergyWarning();
};

} // namespace Quelt
