#include "game/data/Stock.hpp"

#include "engine/math/PerlinNoise.hpp"

#include <utility>

namespace Quelt {
namespace {

// Decodes UTF-8 into UTF-16 code units; a malformed byte counts as U+FFFD.
std::vector<std::uint16_t> Utf16CodeUnits(std::string_view text) {
    std::vector<std::uint16_t> units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::uint32_t codePoint = 0xFFFD;
        std::size_t length = 1;
        if (lead < 0x80) {
            codePoint = lead;
        } else if (lead >= 0xC2 && lead < 0xF5) {
            length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            std::uint32_t value = lead & (0x3Fu >> (length - 1));
            bool valid = i + length <= text.size();
            for (std::size_t k = 1; valid && k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                valid = (next & 0xC0) == 0x80;
                value = (value << 6) | (next & 0x3Fu);
            }
            if (valid) {
                codePoint = value;
            } else {
                length = 1;
            }
        }
        i += length;
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (codePoint >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (codePoint & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(codePoint));
        }
    }
    return units;
}

} // namespace

Stock::Stock(std::string id, std::string name, float basePriceValue, std::vector<Layer> layerList)
    : ID(std::move(id)), Name(std::move(name)), basePrice(basePriceValue), layers(std::move(layerList)) {}

float Stock::GetPrice(const Engine::Decimal& hour) const {
    float sum = 0.0f;
    for (const Layer& layer : layers) {
        const float x = (hour / Engine::Decimal::FromFloat(layer.NoiseScalePerHour())).ToFloat();
        const float y = static_cast<float>(layer.NoiseSeed()) + 0.5f;
        const float noise = Engine::PerlinNoise::Sample(x, y);
        sum += layer.PriceVariance() * ((noise - 0.5f) + (noise - 0.5f));
    }
    return sum + basePrice;
}

std::vector<Stock::Layer> Stock::BuildLayers(std::string_view id, float dayPriceVariance, float weekPriceVariance,
                                             float monthPriceVariance, float yearPriceVariance) {
    const int seed = SeedNumber(id);
    return {Layer(yearPriceVariance, 2920.0f, seed + 1), Layer(monthPriceVariance, 240.0f, seed + 2),
            Layer(weekPriceVariance, 56.0f, seed + 3), Layer(dayPriceVariance * 0.8f, 8.0f, seed + 4),
            Layer(dayPriceVariance * 0.2f, 2.0f, seed + 5)};
}

int Stock::SeedNumber(std::string_view id) {
    std::uint32_t accumulator = 0;
    for (const std::uint16_t unit : Utf16CodeUnits(id)) {
        // Unsigned arithmetic wraps exactly as the signed 32-bit form is meant to.
        accumulator = static_cast<std::uint32_t>(unit) * (accumulator - unit);
    }
    const auto signedValue = static_cast<std::int32_t>(accumulator);
    return signedValue % 10000000;
}

} // namespace Quelt
