#include "game/ui/WorkTabsCheckOutIcons.hpp"

#include "game/gameplay/Gameplay.hpp"

namespace Quelt {

namespace {
void ShowIf(const Engine::Ref<CheckOutIcon>& icon, bool shown) {
    if (!icon) {
        return;
    }
    if (shown) {
        icon->Show();
    } else {
        icon->Hide();
    }
}
} // namespace

void WorkTabsCheckOutIcons::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void WorkTabsCheckOutIcons::OnCreate() {
    Engine::Ref<WorkTabsCheckOutIcons> self(this);
    *checkOutTracker = std::make_shared<DataChangeTracker>(std::vector<DataChangeTracker::Getter>{
        [self] {
            return self && self->gameplay ? DataChangeTracker::Value(self->gameplay->GameState().NewJobToCheck)
                                          : DataChangeTracker::Value();
        },
        [self] {
            return self && self->gameplay ? DataChangeTracker::Value(self->gameplay->GameState().NewBusinessToCheck)
                                          : DataChangeTracker::Value();
        }});
}

void WorkTabsCheckOutIcons::OnAfterFrame() {
    if (!gameplay || !gameplay->Started() || !*checkOutTracker || !(*checkOutTracker)->CheckChanged()) {
        return;
    }
    const GameState& state = gameplay->GameState();
    ShowIf(jobsCheckOutIcon, state.NewJobToCheck != nullptr);
    ShowIf(businessCheckOutIcon, state.NewBusinessToCheck != nullptr);
}

} // namespace Quelt
