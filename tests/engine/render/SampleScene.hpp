#pragma once

#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/text/TextLayoutEngine.hpp"

namespace Engine::Testing {

// A small interface sample (a task panel with icons, rich text, bars, a button with a badge, a radial timer,
// a chart line, cards and the pointing hand) drawn into a 360 x 400 canvas.
struct SampleScene {
    static constexpr int Width = 360;
    static constexpr int Height = 400;

    SampleScene();
    void Build(DrawList& list);

    SpriteRegistry sprites;
    TextLayoutEngine text;
};

} // namespace Engine::Testing
