#pragma once

#include "engine/scene/Component.hpp"

namespace Engine {

// Clips the drawing of its object's children to the object's rectangle, and pointer rays too: a child shows
// and takes touches only inside. The object's own graphic is drawn when showMaskGraphic is on.
class Mask : public Component {
public:
    bool GetShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic = value; }

private:
    bool showMaskGraphic = true;
};

} // namespace Engine
