#pragma once

#include <string_view>

namespace Quelt {

// The game data asset as the build imported it from data/sheets and data/config. The text
// is compiled into the game, so it is found without any setting.
class ShippedDataAsset {
public:
    static std::string_view Text();
};

} // namespace Quelt
