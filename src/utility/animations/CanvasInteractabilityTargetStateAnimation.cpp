/*
 * Builds the callback that switches a group's touches and hands it, with the delay, to a
 * CallbackTargetStateAnimation, which does all the timing.
 */
#include "utility/animations/CanvasInteractabilityTargetStateAnimation.hpp"

#include "engine/scene/Ref.hpp"

namespace Quelt::UI::Animations {

CanvasInteractabilityTargetStateAnimation::CanvasInteractabilityTargetStateAnimation(Engine::CanvasGroup* canvasGroup,
                                                                                     bool interactable, float delay)
    : callbackTargetStateAnimation(
          [group = Engine::Ref<Engine::CanvasGroup>(canvasGroup), interactable] {
              // The captured Ref is asked again when the callback fires, since the group may be
              // gone by the time the delay ends.
              if (Engine::CanvasGroup* target = group.Get()) {
                  target->SetInteractable(interactable);
                  target->SetBlocksRaycasts(interactable);
              }
          },
          delay) {}

} // namespace Quelt::UI::Animations
