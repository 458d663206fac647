#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/RichTextLabel.hpp"

#include <string>

namespace Quelt::Debugging {

// A label with the frame rate. It switches its own object off before its first frame, so it
// shows only where the scene switches it on again.
class FPSCounter : public Engine::Component {
public:
    Engine::Ref<Engine::RichTextLabel> textField;

    // "FPS: " and the frames per second of a smoothed frame time, to the nearest integer (halves
    // to even); no frame time yet reads as 0.
    static std::string FpsText(float smoothedFrameSeconds);

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;
};

} // namespace Quelt::Debugging
