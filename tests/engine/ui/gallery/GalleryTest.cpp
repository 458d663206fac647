/*
 * Draws the widget gallery off screen and compares the result with a stored reference picture,
 * allowing no differing pixel. One runtime frame readies the scene, its draw list is painted into
 * a 540 by 960 image, and the same scene is painted again with the number pad open. Both images
 * land in one 1080 by 960 picture. A manual clock fixes the time steps, so each run sees the same
 * moments.
 */
#include "GalleryScene.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SoftwareCanvas.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/support/ReferencePicture.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/time/ManualClock.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "engine/ui/OnScreenKeyboard.hpp"

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace Engine;

// Draws the interface's current draw list on a headless canvas.
Image Render(const InterfaceSystem& interface) {
    SoftwareCanvas canvas(540, 960);
    Renderer renderer(canvas.Handle(), FontLibrary::Shared());
    renderer.SetViewport(CanvasViewport(540, 960));
    renderer.Clear(Color::FromBytes(255, 240, 224));
    renderer.Draw(interface.GetDrawList());
    return canvas.Snapshot();
}

// The gallery (left) and the same screen with the number pad open (right), side by side.
Image RenderGallery() {
    auto clock = std::make_shared<ManualClock>();
    Runtime runtime(clock);
    InterfaceSystem interface(runtime);
    UiTest::GalleryScene::Build(runtime.GetScene());
    clock->Advance(1.0 / 60.0);
    runtime.RunFrame();
    Image result(1080, 960);
    result.BlendOver(Render(interface), 0, 0);

    KeyboardOptions options;
    options.layout = KeyboardLayout::NumberPad;
    options.placeholder = "Amount";
    options.characterLimit = 9;
    OnScreenKeyboard::Open("", options);
    interface.QueueText("2500");
    for (int frame = 0; frame < 2; ++frame) {
        clock->Advance(1.0 / 60.0);
        runtime.RunFrame();
    }
    result.BlendOver(Render(interface), 540, 0);
    // Open and CloseAll are static, so a pad left open could outlive this function's runtime.
    OnScreenKeyboard::CloseAll();
    return result;
}

TEST(Gallery, MatchesTheReferencePicture) {
    const auto result =
        Testing::CompareWithReference(RenderGallery(), "gallery.png", "tests/engine/ui/reference/gallery.png");
    // A missing reference or another size stops the test here, since a pixel count would then mean
    // nothing.
    ASSERT_TRUE(result.referenceFound) << "missing " << result.reference;
    ASSERT_TRUE(result.sameSize) << "see " << result.output;
    EXPECT_EQ(result.differentPixels, 0) << "see " << result.output;
}

} // namespace
