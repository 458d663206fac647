#pragma once

#include "engine/numeric/Decimal.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quelt {

// A traded stock. Its price follows a fixed curve of the market hour: the base price plus
// five noise layers, so the same stock has the same history on every device.
class Stock {
public:
    class Layer {
    public:
        Layer(float priceVariance, float noiseScalePerHour, int noiseSeed)
            : priceVariance(priceVariance), noiseScalePerHour(noiseScalePerHour), noiseSeed(noiseSeed) {}
        float PriceVariance() const { return priceVariance; }
        float NoiseScalePerHour() const { return noiseScalePerHour; }
        int NoiseSeed() const { return noiseSeed; }

    private:
        float priceVariance;
        float noiseScalePerHour;
        int noiseSeed;
    };

    Stock(std::string id, std::string name, float basePrice, std::vector<Layer> layers);

    std::string ID;
    std::string Name;

    // The price of one share at a market hour; not floored, so the data keeps the base price
    // above the sum of the variances.
    float GetPrice(const Engine::Decimal& hour) const;

    float BasePrice() const { return basePrice; }
    const std::vector<Layer>& Layers() const { return layers; }

    // The stock's five layers from its four variances: year, month, week and two day layers.
    static std::vector<Layer> BuildLayers(std::string_view id, float dayPriceVariance, float weekPriceVariance,
                                          float monthPriceVariance, float yearPriceVariance);
    // The seed number of an id: over its UTF-16 code units a = c x (a - c) in wrapping 32-bit
    // arithmetic, then a modulo 10000000 (keeping the sign).
    static int SeedNumber(std::string_view id);

private:
    // A layer's period (market hours per noise unit) as a decimal and as a wide binary number,
    // made once per stock. The decimal is empty for a period that has none (not finite, or
    // beyond the decimal's range), which then fails at the price as it always did.
    struct Period {
        std::optional<Engine::Decimal> decimal;
        long double binary = 0.0L;
    };

    // hour / period in decimal arithmetic, as a float: the noise coordinate of one layer.
    static float NoiseCoordinate(const Engine::Decimal& hour, const Layer& layer, const Period& period);

    float basePrice;
    std::vector<Layer> layers;
    std::vector<Period> periods;
};

} // namespace Quelt
