/*
 * Follows the target after each frame; without a target nothing moves.
 */
#include "game/ui/CopyPosition.hpp"

namespace Quelt {

void CopyPosition::OnAfterFrame() {
    if (target) {
        GetSceneObject().SetPosition(target->GetPosition());
    }
}

} // namespace Quelt
