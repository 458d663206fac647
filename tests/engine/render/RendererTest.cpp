/*
 * Renders the shared sample scene in full and judges the result as a whole: once that two runs
 * write the same PNG bytes, once that the picture matches a stored reference pixel for pixel. Each
 * picture is made with its own scene, canvas and renderer.
 */
#include "engine/render/Renderer.hpp"

#include "SampleScene.hpp"
#include "engine/render/SoftwareCanvas.hpp"
#include "engine/support/ReferencePicture.hpp"

#include <SDL2/SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace Engine {
namespace {

std::string ReadBytes(const std::string& path) {
    // Binary mode keeps the PNG bytes as they are. A file that cannot be opened gives an empty
    // string, not an error.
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
        const std::string path = Testing::TestOutputPath("twice-" + std::to_string(run) + ".png");
        ASSERT_TRUE(canvas.SavePng(path));
        files[run] = ReadBytes(path);
    }
    // Two failed reads would both be empty and compare equal, so the size is checked as well.
    EXPECT_GT(files[0].size(), 1000u);
    EXPECT_EQ(files[0], files[1]);
}

TEST(Renderer, SampleMatchesTheReferencePicture) {
    const auto result =
        Testing::CompareWithReference(RenderSample(), "sample.png", "tests/engine/render/reference/sample.png");
    // The checks come in this order because a count of differing pixels means little without a
    // reference of the same size.
    ASSERT_TRUE(result.referenceFound) << "missing " << result.reference;
    ASSERT_TRUE(result.sameSize) << "see " << result.output;
    EXPECT_EQ(result.differentPixels, 0) << "see " << result.output;
}

} // namespace
} // namespace Engine
