/*
 * Finds the three font files, starts SDL_ttf and hands out fonts that are opened on demand and
 * kept until the library goes. The constructor resolves every path before TTF_Init, so a missing
 * font throws with nothing to undo; Get then opens from those stored paths. The destructor closes
 * the fonts first and quits SDL_ttf last.
 */
#include "engine/text/FontLibrary.hpp"

#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

struct FaceFile {
    const char* usualPath;
    const char* fileName;
    const char* package;
};

// In the order of FontFace, because Index turns the enum value straight into a position here and
// in paths.
constexpr FaceFile faceFiles[3] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVuSans.ttf", "fonts-dejavu-core"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
    {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "NotoColorEmoji.ttf", "fonts-noto-color-emoji"},
};

// The colour font has a single bitmap strike; asking for its own size avoids any rescaling inside FreeType.
constexpr int EmojiStrikeSize = 109;

std::size_t Index(FontFace face) {
    return static_cast<std::size_t>(face);
}

std::string Search(const std::filesystem::path& root, const char* fileName) {
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        return {};
    }
    // The error_code overloads report a bad folder instead of throwing; an error while advancing
    // ends the search of this root with nothing found.
    for (auto it = std::filesystem::recursive_directory_iterator(
             root, std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().filename() == fileName) {
            return it->path().string();
        }
    }
    return {};
}

} // namespace

std::string FontLibrary::Locate(FontFace face) {
    const FaceFile& file = faceFiles[Index(face)];
    std::error_code error;
    // An error here reads as a missing file and leads on to the search.
    if (std::filesystem::is_regular_file(file.usualPath, error)) {
        return file.usualPath;
    }
    std::vector<std::filesystem::path> roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
    // HOME may be unset, and a path can't be built from null.
    if (const char* home = std::getenv("HOME")) {
        roots.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
        roots.emplace_back(std::filesystem::path(home) / ".fonts");
    }
    for (const auto& root : roots) {
        std::string found = Search(root, file.fileName);
        if (!found.empty()) {
            return found;
        }
    }
    return {};
}

FontLibrary::FontLibrary() {
    for (FontFace face : {FontFace::Regular, FontFace::Bold, FontFace::Emoji}) {
        paths[Index(face)] = Locate(face);
        if (paths[Index(face)].empty()) {
            const FaceFile& file = faceFiles[Index(face)];
            throw std::runtime_error(std::string("Font ") + file.fileName + " not found (looked for " + file.usualPath +
                                     " and searched the font folders); install the package " + file.package);
        }
    }
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts) {
        TTF_CloseFont(font);
    }
    fonts.clear();
    TTF_Quit();
}

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize) {
    // Emoji requests share one cache entry whatever their size, so 16 and 40 both open at 109,
    // while a text size of 900 becomes 512.
    const int size = face == FontFace::Emoji ? EmojiStrikeSize : std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(face, size);
    const auto found = fonts.find(key);
    if (found != fonts.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(paths[Index(face)].c_str(), size);
    // A failed open isn't cached, so the next request for the same face and size tries again.
    if (font == nullptr) {
        throw std::runtime_error("Font " + paths[Index(face)] + " could not be opened: " + TTF_GetError());
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts.emplace(key, font);
    return font;
}

const std::string& FontLibrary::Path(FontFace face) const {
    return paths[Index(face)];
}

// Built on the first call; if the constructor throws, the next call tries again.
FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

} // namespace Engine
