#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

struct _TTF_Font;

namespace Engine {

enum class FontFace : std::uint8_t { Regular, Bold, Emoji };

// Opens the interface fonts (DejaVu Sans regular and bold, Noto Color Emoji) and keeps one open font per face
// and pixel size. Works without a window. Throws std::runtime_error naming the missing file when a font is
// not on the machine.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at the size (clamped to 1..512 pixels); owned by the library.
    _TTF_Font* Get(FontFace face, int pixelSize);
    const std::string& Path(FontFace face) const;

    // The size every emoji glyph bitmap comes in from the colour font, whatever size is asked.
    static constexpr int EmojiBitmapWidth = 136;
    static constexpr int EmojiBitmapHeight = 128;

    // The library shared by the whole run, opened on first use.
    static FontLibrary& Shared();

    // Where a face's file is: the usual Debian path, else a search of the font folders; empty when missing.
    static std::string Locate(FontFace face);

private:
    std::string paths[3];
    std::map<std::pair<FontFace, int>, _TTF_Font*> fonts;
};

} // namespace Engine
