// The window's renderer (GL where there is one) draws as the headless software one does, though only the
// software one draws nine-sliced and tinted sprites from ready-made pictures.
#include "SampleScene.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SoftwareCanvas.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace Engine {
namespace {

Image DrawSample(Renderer& renderer) {
    Testing::SampleScene scene;
    renderer.SetViewport(CanvasViewport(540, 960, 540, 960));
    DrawList list;
    scene.Build(list);
    renderer.Clear(Color::FromBytes(30, 30, 40));
    renderer.Draw(list);
    return renderer.ReadPixels();
}

int LargestChannelDifference(std::uint32_t a, std::uint32_t b) {
    std::uint8_t x[4];
    std::uint8_t y[4];
    std::memcpy(x, &a, 4);
    std::memcpy(y, &b, 4);
    int largest = 0;
    for (int c = 0; c < 3; ++c) {
        largest = std::max(largest, std::abs(x[c] - y[c]));
    }
    return largest;
}

TEST(WindowRenderer, DrawsTheSampleAsTheSoftwareRendererDoes) {
#if defined(__SANITIZE_ADDRESS__)
    setenv("SDL_VIDEODRIVER", "dummy", 0);
#endif
    Window window;
    const Image onWindow = DrawSample(window.GetRenderer());
    SoftwareCanvas canvas(540, 960);
    Renderer headless(canvas.Handle(), FontLibrary::Shared());
    const Image expected = DrawSample(headless);
    ASSERT_EQ(onWindow.Width(), expected.Width());
    ASSERT_EQ(onWindow.Height(), expected.Height());
    // GL filters and rasterises turned sprites a little differently: only a few edge pixels may stand out.
    int different = 0;
    for (int y = 0; y < expected.Height(); ++y) {
        for (int x = 0; x < expected.Width(); ++x) {
            different += LargestChannelDifference(onWindow.Get(x, y), expected.Get(x, y)) > 8 ? 1 : 0;
        }
    }
    EXPECT_LT(different, expected.Width() * expected.Height() / 200) << window.RendererName();
}

} // namespace
} // namespace Engine
