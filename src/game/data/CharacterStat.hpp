#pragma once

#include <string>

namespace Quelt {

// One of the five character stats (vitality, stamina, resilience, intelligence, charisma).
struct CharacterStat {
    std::string ID;
    std::string Icon; // a colour emoji
    std::string Name;
    std::string Abbreviation;
    // The stat's inline sprite in rich-text labels.
    std::string TextSpriteSheetGlyphName;
};

} // namespace Quelt
