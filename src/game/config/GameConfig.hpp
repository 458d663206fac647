#pragma once

namespace Quelt {

// The game's configuration asset that screens hold; it carries no settings of its own.
struct GameConfig {};

} // namespace Quelt
