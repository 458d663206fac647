#include "engine/platform/CanvasViewport.hpp"

#include "engine/platform/SdlHints.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(CanvasViewport, LetterboxesAnyWindowShape) {
    struct Case {
        float width;
        float height;
        Rect area;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},    // the reference size
        {1080, 960, {270, 0, 540, 960}}, // wider: bars at the sides
        {540, 1200, {0, 120, 540, 960}}, // taller: bars above and below
        {270, 480, {0, 0, 270, 480}},    // half size
        {1920, 1080, {656.25f, 0, 607.5f, 1080}},
    };
    for (const Case& c : cases) {
        const CanvasViewport viewport(c.width, c.height);
        EXPECT_EQ(viewport.Area(), c.area) << c.width << "x" << c.height;
        const Vector2 corner = viewport.ToOutput({540, 960});
        EXPECT_FLOAT_EQ(corner.x, c.area.XMax());
        EXPECT_FLOAT_EQ(corner.y, c.area.YMax());
        const Vector2 back = viewport.ToCanvas(viewport.ToOutput({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, 456, 1e-3);
    }
}

TEST(CanvasViewport, ZeroSizedOutputStaysFinite) {
    const CanvasViewport viewport(0, 0);
    EXPECT_GT(viewport.Scale(), 0.0f);
    const Vector2 point = viewport.ToCanvas({1, 1});
    EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
}

TEST(SdlHints, VideoDriverIsChosenExplicitly) {
    EXPECT_EQ(SdlHints::ChooseVideoDriver("dummy", "wayland-0", ":0"), "dummy");
    EXPECT_EQ(SdlHints::ChooseVideoDriver(nullptr, "wayland-0", ":0"), "wayland");
    EXPECT_EQ(SdlHints::ChooseVideoDriver("", "", ":99"), "x11");
    EXPECT_EQ(SdlHints::ChooseVideoDriver(nullptr, nullptr, nullptr), "offscreen");
}

} // namespace
} // namespace Engine
