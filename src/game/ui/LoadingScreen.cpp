/*
 * Shows and hides the loading panel and animates the dots behind its text. Show appears at once,
 * while Hide lets the entry animation finish before the object is switched off. The dots run in a
 * routine started whenever the component is enabled.
 */
#include "game/ui/LoadingScreen.hpp"

#include "engine/routine/RoutineWaits.hpp"
#include "engine/scene/SceneObject.hpp"

#include <string>

namespace Quelt {

void LoadingScreen::OnBeforeFirstFrame() {
    // Only a panel that nobody has shown or hidden yet is hidden here, so an earlier Show survives
    // the first frame.
    if (!shown->has_value()) {
        *shown = false;
        if (entryAnimation) {
            entryAnimation->HideInstant();
        }
    }
}

void LoadingScreen::Show() {
    *shown = true;
    GetSceneObject().SetActive(true);
    if (entryAnimation) {
        entryAnimation->ShowInstant();
    }
    if (loadingText) {
        loadingText->GetSceneObject().SetActive(true);
    }
}

void LoadingScreen::Hide() {
    *shown = false;
    Engine::Ref<Engine::SceneObject> self(GetSceneObject());
    if (entryAnimation) {
        // The object stays active until the animation reports its end. The callback holds a Ref,
        // as the object may be gone by then.
        entryAnimation->Hide([self] {
            if (self) {
                self->SetActive(false);
            }
        });
    } else {
        GetSceneObject().SetActive(false);
    }
    if (loadingText) {
        loadingText->GetSceneObject().SetActive(false);
    }
}

void LoadingScreen::OnEnable() {
    StartRoutine(AnimateDots());
}

Engine::Routine LoadingScreen::AnimateDots() {
    int dots = 1;
    while (true) {
        if (loadingText) {
            loadingText->SetText("Loading" + std::string(static_cast<std::size_t>(dots), '.'));
        }
        // Cycles 1, 2, 3, 0 and back to 1, so every fourth step shows the bare word.
        dots = (dots + 1) % 4;
        co_await Engine::WaitRealSeconds(DotInterval);
    }
}

} // namespace Quelt
