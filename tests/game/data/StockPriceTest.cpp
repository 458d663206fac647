// The price curve is part of every save's history (trade markers, profits): the same stock and
// hour must give the same float, bit for bit, on every device and in every version.
#include "engine/math/PerlinNoise.hpp"
#include "engine/numeric/Decimal.hpp"
#include "engine/numeric/NumericErrors.hpp"
#include "game/data/Stock.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::Decimal;
using Quelt::Stock;

constexpr std::size_t HourCount = 12;

const std::array<const char*, HourCount> PinnedHours = {"0",
                                                        "1",
                                                        "0.0066666666666666666666666667",
                                                        "1000.5",
                                                        "17280",
                                                        "17279.976",
                                                        "123456.789",
                                                        "-42.125",
                                                        "7.9",
                                                        "99999999.99",
                                                        "0.0000000000000000000000000001",
                                                        "5.8333333333333333333333333333"};

struct PinnedStock {
    Stock stock;
    std::array<std::uint32_t, HourCount> priceBits;
};

// The shipped stocks' rows, and one with periods that are no whole numbers of hours.
std::vector<PinnedStock> PinnedStocks() {
    std::vector<PinnedStock> rows;
    const auto add = [&rows](Stock stock, std::array<std::uint32_t, HourCount> bits) {
        rows.push_back(PinnedStock{std::move(stock), bits});
    };
    add(Stock("SUNF", "Sunleaf Farms", 24.0f, Stock::BuildLayers("SUNF", 0.48f, 0.72f, 1.44f, 2.88f)),
        {0x41B96042u, 0x41B93050u, 0x41B96054u, 0x41C1B9D9u, 0x41BE21AAu, 0x41BE2692u, 0x41C72660u, 0x41BC7C8Cu,
         0x41B6175Eu, 0x41C9837Bu, 0x41B96042u, 0x41B6655Au});
    add(Stock("IRBR", "Ironbridge Rail", 60.0f, Stock::BuildLayers("IRBR", 1.5f, 2.4f, 4.8f, 9.0f)),
        {0x42756666u, 0x42769E27u, 0x427567DEu, 0x4273D93Eu, 0x42653ABBu, 0x42653C2Bu, 0x4257E81Eu, 0x4275981Fu,
         0x427602BBu, 0x426CD711u, 0x42756666u, 0x4277FDF8u});
    add(Stock("BLWV", "Bluewave Energy", 95.0f, Stock::BuildLayers("BLWV", 2.85f, 5.7f, 11.4f, 20.9f)),
        {0x42C9970Au, 0x42C8CC23u, 0x42C995C4u, 0x42D7EFF1u, 0x42B25A6Eu, 0x42B2589Bu, 0x42CCBDAEu, 0x42BEE9FDu,
         0x42CD1C1Fu, 0x42BD5816u, 0x42C9970Au, 0x42CCC6FDu});
    add(Stock("CRPH", "Crescent Pharma", 180.0f, Stock::BuildLayers("CRPH", 7.2f, 14.4f, 27.0f, 50.4f)),
        {0x43273852u, 0x43261137u, 0x43273730u, 0x43241E21u, 0x43317C8Eu, 0x43317D65u, 0x434DC56Cu, 0x4332D28Fu,
         0x4326A770u, 0x434CB55Bu, 0x43273852u, 0x4326FCD1u});
    add(Stock("NMBS", "Nimbus Cloudworks", 340.0f, Stock::BuildLayers("NMBS", 20.4f, 34.0f, 68.0f, 129.2f)),
        {0x43AFF333u, 0x43AE859Du, 0x43AFF03Au, 0x43B2CBD5u, 0x439F50DAu, 0x439F52BAu, 0x43BC85A4u, 0x43B758DCu,
         0x43AA5807u, 0x4398B7C4u, 0x43AFF333u, 0x43AB7833u});
    add(Stock("ORBM", "Orbital Mining", 900.0f, Stock::BuildLayers("ORBM", 45.0f, 108.0f, 225.0f, 378.0f)),
        {0x44610000u, 0x4462BB1Cu, 0x4461051Eu, 0x448A8ED1u, 0x445B5097u, 0x445B509Fu, 0x446C0B0Bu, 0x4454E6F6u,
         0x44675F3Du, 0x447D6F94u, 0x44610000u, 0x44641BA7u});
    add(Stock("ODD", "Odd Scales", 10.0f,
              {Stock::Layer(1.5f, 0.1f, 7), Stock::Layer(0.25f, 3.3333333f, -12), Stock::Layer(2.0f, 0.001f, 0),
               Stock::Layer(0.75f, 123456.7f, 99)}),
        {0x41160000u, 0x410B6663u, 0x410C348Eu, 0x4119DF16u, 0x4110E283u, 0x40FCAADCu, 0x411889DBu, 0x4111B089u,
         0x4127DEBDu, 0x411300F0u, 0x41160000u, 0x4130EBB1u});
    return rows;
}

TEST(StockPrice, PinnedPricesStayBitForBit) {
    for (const PinnedStock& row : PinnedStocks()) {
        for (std::size_t i = 0; i < HourCount; ++i) {
            const float price = row.stock.GetPrice(Decimal::Parse(PinnedHours[i]));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(price), row.priceBits[i])
                << row.stock.ID << " at hour " << PinnedHours[i] << " gives " << price;
        }
    }
}

// The price written out the long way, each layer's hour / period divided in decimal and made a
// float: the shortcut must give exactly this wherever it answers.
float PriceTheLongWay(const Stock& stock, const Decimal& hour) {
    float sum = 0.0f;
    for (const Stock::Layer& layer : stock.Layers()) {
        const float x = (hour / Decimal::FromFloat(layer.NoiseScalePerHour())).ToFloat();
        const float noise = Engine::PerlinNoise::Sample(x, static_cast<float>(layer.NoiseSeed()) + 0.5f);
        sum += layer.PriceVariance() * ((noise - 0.5f) + (noise - 0.5f));
    }
    return sum + stock.BasePrice();
}

void ExpectSameAsTheLongWay(const std::vector<PinnedStock>& rows, const Decimal& hour) {
    for (const PinnedStock& row : rows) {
        float expected = 0.0f;
        try {
            expected = PriceTheLongWay(row.stock, hour);
        } catch (const Engine::OverflowError&) {
            // A quotient beyond the decimal's range (a huge hour over a short period) fails alike.
            ASSERT_THROW(row.stock.GetPrice(hour), Engine::OverflowError) << row.stock.ID << " " << hour.ToString();
            continue;
        }
        ASSERT_EQ(std::bit_cast<std::uint32_t>(row.stock.GetPrice(hour)), std::bit_cast<std::uint32_t>(expected))
            << row.stock.ID << " at hour " << hour.ToString();
    }
}

TEST(StockPrice, ChartSampleHoursMatchTheLongWay) {
    const std::vector<PinnedStock> rows = PinnedStocks();
    // A chart of 250 samples over a week that ends a month into play, at 24 market hours per real hour.
    const Decimal now = Decimal(30 * 24 * 3600) / Decimal(3600) * Decimal::FromFloat(24.0f);
    const Decimal week(168);
    const Decimal samples(250);
    for (int s = -249; s <= 0; ++s) {
        ExpectSameAsTheLongWay(rows, now + Decimal(s) / samples * week);
    }
}

// Hours of every size and number of places, and hours whose quotient by the period 2 or 8 lies
// halfway between two floats (1 + 2^-24 and 1 + 3 x 2^-24) or a last decimal place off it, closer
// than a binary quotient can tell: the decimal quotient decides.
TEST(StockPrice, HoursOfEveryScaleMatchTheLongWay) {
    const std::vector<PinnedStock> rows = PinnedStocks();
    for (const char* nearTie :
         {"2.000000119209289550781250", "8.0000004768371582031250", "-2.00000011920928955078125",
          "2.000000119209289550781250002", "2.000000357627868652343749998", "-8.000000476837158203125000008"}) {
        ExpectSameAsTheLongWay(rows, Decimal::Parse(nearTie));
    }
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 600; ++i) {
        const std::uint64_t bits = next();
        const auto scale = static_cast<int>(next() % (Decimal::kMaxScale + 1));
        const std::uint32_t high = i % 3 == 0 ? static_cast<std::uint32_t>(next()) : 0u;
        const Decimal hour(static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32), high, i % 5 == 0,
                           scale);
        ExpectSameAsTheLongWay(rows, hour);
        ExpectSameAsTheLongWay(rows, Decimal(static_cast<long long>(bits % 100000)));
    }
}

// A layer whose period is no usable number fails the price as it always did, at the price and not
// when the stock is made.
TEST(StockPrice, UnusablePeriodFailsAtThePrice) {
    const Stock still("STILL", "Still", 5.0f, {Stock::Layer(1.0f, 0.0f, 1)});
    EXPECT_THROW(still.GetPrice(Decimal(3)), Engine::DivideByZeroError);
    const Stock endless("ENDLESS", "Endless", 5.0f, {Stock::Layer(1.0f, std::numeric_limits<float>::infinity(), 1)});
    EXPECT_THROW(endless.GetPrice(Decimal(3)), Engine::OverflowError);
}

} // namespace
