#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "game/state/DataChangeTracker.hpp"
#include "game/ui/CheckOutIcon.hpp"

#include <memory>

namespace Quelt {

class Gameplay;

// The dots on the jobs and business tabs: shown while a new job or business waits to be looked at.
class WorkTabsCheckOutIcons : public Engine::Component {
public:
    Engine::Ref<CheckOutIcon> jobsCheckOutIcon;
    Engine::Ref<CheckOutIcon> businessCheckOutIcon;

    void SetGameplay(Gameplay& gameplay);

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<std::shared_ptr<DataChangeTracker>> checkOutTracker;
};

} // namespace Quelt
