#pragma once

#include <string>

namespace Quelt {

// One range of the stock chart.
struct StockTimeFrame {
    std::string Name;
    int Hours = 0; // market hours the frame spans
    float GraphLineThickness = 0.0f;
    float MarkersScale = 0.0f;
};

} // namespace Quelt
