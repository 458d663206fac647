/*
 * Saves a picture drawn by a test as a PNG, optionally makes it the new reference, then loads the
 * reference and counts the pixels that differ.
 */
#include "engine/support/ReferencePicture.hpp"

#include <SDL2/SDL_image.h>
#include <cstdlib>
#include <filesystem>

namespace Engine::Testing {

std::string TestOutputPath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(BRINDLEWOOD_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

PictureComparison CompareWithReference(const Image& drawn, const std::string& name, const std::string& reference) {
    PictureComparison result;
    result.output = TestOutputPath(name);
    result.reference = std::string(BRINDLEWOOD_SOURCE_DIR) + "/" + reference;
    SDL_Surface* surface = drawn.ToSurface();
    IMG_SavePNG(surface, result.output.c_str());
    SDL_FreeSurface(surface);
    // Only the presence of the variable counts, so an empty value or "0" also replaces the
    // reference. The comparison below then reads the file just copied.
    if (std::getenv("BRINDLEWOOD_UPDATE_REFERENCE") != nullptr) {
        std::filesystem::copy_file(result.output, result.reference, std::filesystem::copy_options::overwrite_existing);
    }
    SDL_Surface* loaded = IMG_Load(result.reference.c_str());
    // Here and on a size mismatch the pixel count stays 0, so callers must check referenceFound
    // and sameSize before trusting it.
    if (loaded == nullptr) {
        return result;
    }
    result.referenceFound = true;
    const Image expected = Image::FromSurface(loaded);
    SDL_FreeSurface(loaded);
    result.sameSize = expected.Width() == drawn.Width() && expected.Height() == drawn.Height();
    if (!result.sameSize) {
        return result;
    }
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            // The mask drops the top byte: 0xFF102030 and 0x00102030 count as equal.
            if ((drawn.Get(x, y) & 0x00FFFFFFU) != (expected.Get(x, y) & 0x00FFFFFFU)) {
                ++result.differentPixels;
            }
        }
    }
    return result;
}

} // namespace Engine::Testing
