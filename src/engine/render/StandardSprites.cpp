/*
 * Fills a registry with a fixed set of generated shapes, then with one emoji picture per row of a
 * name table. Registering goes through SpriteRegistry::Add, so it replaces sprites already stored
 * under these names; a caller's own replacements have to be added afterwards.
 */
#include "engine/render/StandardSprites.hpp"

#include "engine/render/EmojiArt.hpp"
#include "engine/render/GeneratedArt.hpp"

namespace Engine {
namespace {

// Each row pairs a registry name with the UTF-8 bytes of its emoji. The views point at string
// literals, so the span from EmojiNames() stays valid for the whole run.
constexpr StandardSprites::EmojiName emojiNames[] = {
    {"Money", "\xF0\x9F\x92\xB0"},                  // money bag
    {"Energy", "\xE2\x9A\xA1"},                     // high voltage
    {"Hunger", "\xF0\x9F\x8D\x94"},                 // hamburger
    {"Health", "\xE2\x9D\xA4\xEF\xB8\x8F"},         // red heart
    {"Education", "\xF0\x9F\x8E\x93"},              // graduation cap
    {"LifeCrystal", "\xF0\x9F\x92\x8E"},            // gem stone
    {"Vitality", "\xF0\x9F\x8C\xB1"},               // seedling
    {"Stamina", "\xF0\x9F\x92\xAA"},                // flexed biceps
    {"Resilience", "\xF0\x9F\x9B\xA1\xEF\xB8\x8F"}, // shield
    {"Intelligence", "\xF0\x9F\xA7\xA0"},           // brain
    {"Charisma", "\xF0\x9F\x98\x8E"},               // smiling face with sunglasses
};

} // namespace

std::span<const StandardSprites::EmojiName> StandardSprites::EmojiNames() {
    return emojiNames;
}

void StandardSprites::Register(SpriteRegistry& registry, FontLibrary& fonts) {
    registry.Add(GeneratedArt::Panel("Panel"));
    registry.Add(GeneratedArt::Button("Button"));
    registry.Add(GeneratedArt::Bar("Bar", 24));
    registry.Add(GeneratedArt::Badge("Badge", 48));
    registry.Add(GeneratedArt::Circle("Circle", 64));
    registry.Add(GeneratedArt::Ring("Ring", 96, 12));
    registry.Add(GeneratedArt::RoundedRect("RoundedRect", 16));
    registry.Add(GeneratedArt::PointingHand("PointingHand"));
    registry.Add(GeneratedArt::CardFace("CardFace"));
    registry.Add(GeneratedArt::CardBack("CardBack"));
    for (const EmojiName& entry : emojiNames) {
        // An emoji that yields no sprite is skipped without stopping the rest, and its name keeps
        // whatever the registry held before.
        if (SpritePtr sprite = EmojiArt::Make(fonts, std::string(entry.name), entry.emoji)) {
            registry.Add(std::move(sprite));
        }
    }
}

} // namespace Engine
