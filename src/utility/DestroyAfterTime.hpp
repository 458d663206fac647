#pragma once

#include "engine/scene/Component.hpp"

// Removes its object after a delay of game time, counted from the component's first frame.
class DestroyAfterTime : public Engine::Component {
public:
    float seconds = 1.0f;

protected:
    void OnBeforeFirstFrame() override;
};
