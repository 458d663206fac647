#pragma once

#include "engine/scene/Component.hpp"

#include <functional>
#include <vector>

namespace Quelt::Utility {

// Runs a configured list of calls once, before the component's first frame.
class CallOnStart : public Engine::Component {
public:
    // Set by the scene; run in order.
    std::vector<std::function<void()>> functionsToCall;

    void AddAction(std::function<void()> action) { functionsToCall.push_back(std::move(action)); }

protected:
    void OnBeforeFirstFrame() override;
};

} // namespace Quelt::Utility
