#include "GalleryScene.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SoftwareCanvas.hpp"
#include "engine/scene/Runtime.hpp"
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
    OnScreenKeyboard::CloseAll();
    return result;
}

std::string OutputPath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(BRINDLEWOOD_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// Colour only is compared: the alpha channel is whatever the PNG writer kept.
TEST(Gallery, MatchesTheReferencePicture) {
    const Image drawn = RenderGallery();
    const std::string output = OutputPath("gallery.png");
    SDL_Surface* surface = drawn.ToSurface();
    ASSERT_EQ(IMG_SavePNG(surface, output.c_str()), 0);
    SDL_FreeSurface(surface);
    const std::string reference = std::string(BRINDLEWOOD_SOURCE_DIR) + "/tests/engine/ui/reference/gallery.png";
    if (std::getenv("BRINDLEWOOD_UPDATE_REFERENCE") != nullptr) {
        std::filesystem::copy_file(output, reference, std::filesystem::copy_options::overwrite_existing);
    }
    SDL_Surface* loaded = IMG_Load(reference.c_str());
    ASSERT_NE(loaded, nullptr) << "missing " << reference;
    const Image expected = Image::FromSurface(loaded);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(expected.Width(), drawn.Width());
    ASSERT_EQ(expected.Height(), drawn.Height());
    int different = 0;
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            if ((drawn.Get(x, y) & 0x00FFFFFFU) != (expected.Get(x, y) & 0x00FFFFFFU)) {
                ++different;
            }
        }
    }
    EXPECT_EQ(different, 0) << "see " << output;
}

} // namespace
