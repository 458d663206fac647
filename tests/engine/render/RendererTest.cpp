#include "engine/render/Renderer.hpp"

#include "SampleScene.hpp"
#include "engine/render/SoftwareCanvas.hpp"

#include <SDL2/SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace Engine {
namespace {

std::string OutputPath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(BRINDLEWOOD_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Image RenderSample() {
    Testing::SampleScene scene;
    SoftwareCanvas canvas(Testing::SampleScene::Width, Testing::SampleScene::Height);
    Renderer renderer(canvas.Handle(), FontLibrary::Shared());
    renderer.SetViewport(CanvasViewport(Testing::SampleScene::Width, Testing::SampleScene::Height,
                                        Testing::SampleScene::Width, Testing::SampleScene::Height));
    DrawList list;
    scene.Build(list);
    renderer.Clear(Color::FromBytes(30, 30, 40));
    renderer.Draw(list);
    return canvas.Snapshot();
}

TEST(Renderer, SoftwareFrameWritesTheSamePngTwice) {
    std::string files[2];
    for (int run = 0; run < 2; ++run) {
        Testing::SampleScene scene;
        SoftwareCanvas canvas(Testing::SampleScene::Width, Testing::SampleScene::Height);
        Renderer renderer(canvas.Handle(), FontLibrary::Shared());
        DrawList list;
        scene.Build(list);
        renderer.Clear(Color::White());
        renderer.Draw(list);
        const std::string path = OutputPath("twice-" + std::to_string(run) + ".png");
        ASSERT_TRUE(canvas.SavePng(path));
        files[run] = ReadBytes(path);
    }
    EXPECT_GT(files[0].size(), 1000u);
    EXPECT_EQ(files[0], files[1]);
}

// Compares colour only: the reference's alpha channel is whatever the PNG writer kept.
TEST(Renderer, SampleMatchesTheReferencePicture) {
    const Image drawn = RenderSample();
    const std::string output = OutputPath("sample.png");
    SDL_Surface* surface = drawn.ToSurface();
    IMG_SavePNG(surface, output.c_str());
    SDL_FreeSurface(surface);
    const std::string reference = std::string(BRINDLEWOOD_SOURCE_DIR) + "/tests/engine/render/reference/sample.png";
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
} // namespace Engine
