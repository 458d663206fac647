#pragma once

namespace Quelt {

// Prestige level i is row i: what reaching it costs in life gems and the income multiplier there.
struct PrestigeLevelData {
    int Cost = 0;
    float Multiplier = 0.0f;
};

} // namespace Quelt
