#pragma once

#include "engine/json/JsonError.hpp"

namespace Quelt::SaveSystem {

// Raised while reading one entry of a container (a dictionary key, a set element, a list element)
// that names something the game no longer has, such as an item removed from the game data since the
// save. The containers drop that entry with its message as a warning and read the rest; anywhere
// else it fails the read like any other JSON error.
class DroppedEntry : public Engine::JsonError {
public:
    using Engine::JsonError::JsonError;
};

} // namespace Quelt::SaveSystem
