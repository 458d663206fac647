#pragma once

namespace Quelt::Debugging {

// The build's debug switch: this build has the debug tools switched off.
class DebugSettings {
public:
    static constexpr bool DebugEnabled() { return false; }
};

} // namespace Quelt::Debugging
