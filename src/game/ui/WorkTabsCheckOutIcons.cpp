/*
 * Polls two game state fields after each frame and sets both tab badges when either has changed.
 * OnCreate builds the tracker with one getter per field, and OnAfterFrame asks it for changes. The
 * getters look gameplay up on each call, so SetGameplay may come after OnCreate.
 */
#include "game/ui/WorkTabsCheckOutIcons.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/ui/ScreenWiring.hpp"

namespace Quelt {

void WorkTabsCheckOutIcons::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void WorkTabsCheckOutIcons::OnCreate() {
    // The getters hold a Ref instead of a raw this, so they can test whether the component still
    // exists and otherwise yield an empty value.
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
    // CheckChanged stands last so that it is not asked before gameplay is set and started.
    if (!gameplay || !gameplay->Started() || !*checkOutTracker || !(*checkOutTracker)->CheckChanged()) {
        return;
    }
    const GameState& state = gameplay->GameState();
    SetBadgeShown(jobsCheckOutIcon, state.NewJobToCheck != nullptr);
    SetBadgeShown(businessCheckOutIcon, state.NewBusinessToCheck != nullptr);
}

} // namespace Quelt
