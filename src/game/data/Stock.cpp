#include "game/data/Stock.hpp"

#include "engine/math/PerlinNoise.hpp"
#include "engine/numeric/NumericErrors.hpp"

#include <array>
#include <limits>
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

// Powers of ten 10^0 ... 10^28 in the widest binary type, each within a few units of its last place.
const std::array<long double, Engine::Decimal::kMaxScale + 1>& PowersOfTen() {
    static const auto powers = [] {
        std::array<long double, Engine::Decimal::kMaxScale + 1> table{};
        table[0] = 1.0L;
        for (std::size_t i = 1; i < table.size(); ++i) {
            table[i] = table[i - 1] * 10.0L;
        }
        return table;
    }();
    return powers;
}

// A decimal's magnitude in the widest binary type, within a few units of its last place.
long double WideValue(const Engine::Decimal& value) {
    const long double magnitude = static_cast<long double>(value.High()) * 18446744073709551616.0L +
                                  static_cast<long double>(value.Mid()) * 4294967296.0L +
                                  static_cast<long double>(value.Low());
    return magnitude / PowersOfTen()[static_cast<std::size_t>(value.Scale())];
}

// The float of hour / period as the decimal division and its float conversion give it, found
// without either when that is certain. The decimal quotient (at most 29 digits, at most 28
// places) and the binary one below differ by far less than the bound; when every number within
// the bound around the binary quotient rounds to one float, so does the decimal quotient.
// Otherwise (a quotient next to a halfway point between two floats, a tiny one that the 28
// places would round away, one near the decimal's limit) there is no answer and the caller
// divides in decimal.
std::optional<float> QuickQuotient(const Engine::Decimal& hour, long double period) {
    if (!(period > 0.0L)) {
        return std::nullopt;
    }
    if (hour.IsZero()) {
        return 0.0f;
    }
    const long double quotient = WideValue(hour) / period;
    if (!(quotient >= 1e-6L && quotient <= 1e26L)) {
        return std::nullopt;
    }
    // A few dozen roundings of the widest type at most, and the decimal's own rounding (relative
    // 5e-23 at worst for quotients from 1e-6 on).
    const long double bound = quotient * (64.0L * std::numeric_limits<long double>::epsilon() + 1e-21L);
    const float low = static_cast<float>(quotient - bound);
    const float high = static_cast<float>(quotient + bound);
    if (low != high) {
        return std::nullopt;
    }
    return hour.IsNegative() ? -low : low;
}

} // namespace

Stock::Stock(std::string id, std::string name, float basePriceValue, std::vector<Layer> layerList)
    : ID(std::move(id)), Name(std::move(name)), basePrice(basePriceValue), layers(std::move(layerList)) {
    periods.reserve(layers.size());
    for (const Layer& layer : layers) {
        Period period;
        try {
            period.decimal = Engine::Decimal::FromFloat(layer.NoiseScalePerHour());
            period.binary = WideValue(*period.decimal);
        } catch (const Engine::OverflowError&) {
            period.decimal.reset();
        }
        periods.push_back(period);
    }
}

float Stock::NoiseCoordinate(const Engine::Decimal& hour, const Layer& layer, const Period& period) {
    if (!period.decimal) {
        // Throws as the conversion always did: such a period has no decimal.
        return (hour / Engine::Decimal::FromFloat(layer.NoiseScalePerHour())).ToFloat();
    }
    if (const std::optional<float> quick = QuickQuotient(hour, period.binary)) {
        return *quick;
    }
    return (hour / *period.decimal).ToFloat();
}

float Stock::GetPrice(const Engine::Decimal& hour) const {
    float sum = 0.0f;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        const float x = NoiseCoordinate(hour, layer, periods[i]);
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
