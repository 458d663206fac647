#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/ui/MainOverlayTopBar.hpp"

namespace Quelt {

// Exercises the top bar from the game clock: the three bars run through 0 ... 10 at one, two and
// three times the clock's pace, the level badge counts up every two seconds with its ring filling
// between, and the money label shows ten times the clock. It touches no game data.
class MainOverlayTest : public Engine::Component {
public:
    static constexpr int BarsMaxValue = 10;

    Engine::Ref<MainOverlayTopBar> topBar;

    // What the top bar shows at t seconds of game time.
    void Drive(double t);

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;
};

} // namespace Quelt
