#pragma once

#include <functional>

namespace Engine {
class SceneObject;
}

namespace Quelt {

// Brings one screen in, or back, while another goes away.
class ISwitchScreenBehaviour {
public:
    virtual ~ISwitchScreenBehaviour() = default;
    // The screen this behaviour brings in (none once it has been destroyed).
    virtual Engine::SceneObject* Screen() const = 0;
    // fromScreen may be none.
    virtual void SwitchFrom(Engine::SceneObject* fromScreen, std::function<void()> onFinished) = 0;
    virtual void ReturnFrom(Engine::SceneObject* fromScreen, std::function<void()> onFinished) = 0;
};

} // namespace Quelt
