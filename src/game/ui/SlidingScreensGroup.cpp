/*
 * Decides the direction in which two screens slide past each other, from their order in the
 * authored list. Screens register their slide-out behaviour beforehand; Switch looks up the one of
 * the old screen, runs it and then starts the slide-in passed by the caller.
 */
#include "game/ui/SlidingScreensGroup.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/CloneMap.hpp"

namespace Quelt {

// Null is answered before the search, so an empty reference in the list never matches it.
int SlidingScreensGroup::IndexOf(const Engine::SceneObject* screen) const {
    if (screen == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (screens[i].Get() == screen) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool SlidingScreensGroup::Contains(const Engine::SceneObject* screen) const {
    return IndexOf(screen) >= 0;
}

void SlidingScreensGroup::RegisterCloseBehaviour(Engine::SceneObject& screen,
                                                 ScreenSlideCloseBehaviour closeBehaviour) {
    // Keyed by the address of the screen, so a later registration for the same object takes the
    // place of the earlier one.
    slidingScreensCloseBehaviours->insert_or_assign(&screen, std::move(closeBehaviour));
}

void SlidingScreensGroup::Switch(Engine::SceneObject* fromScreen, Engine::SceneObject& toScreen,
                                 ScreenSlideOpenBehaviour openBehaviour) {
    if (fromScreen == &toScreen) {
        return;
    }
    ScreenSlideCloseBehaviour* closeBehaviour = nullptr;
    if (fromScreen != nullptr) {
        auto found = slidingScreensCloseBehaviours->find(fromScreen);
        if (found == slidingScreensCloseBehaviours->end()) {
            // The error does not stop the switch: the new screen still slides in, only the old one
            // gets no slide-out.
            Engine::Log::Error("Missing close behaviour for screen " + fromScreen->GetName(), fromScreen->GetName());
        } else {
            closeBehaviour = &found->second;
        }
    }
    // Going from index 0 to 2, the old screen leaves to the left and the new one enters from the
    // right; from 2 to 0 both are mirrored. A null or foreign old screen has index -1, so it
    // counts as left of every member.
    if (IndexOf(fromScreen) < IndexOf(&toScreen)) {
        if (closeBehaviour != nullptr) {
            closeBehaviour->CloseSlideLeft();
        }
        openBehaviour.OpenSlideFromRight();
    } else {
        if (closeBehaviour != nullptr) {
            closeBehaviour->CloseSlideRight();
        }
        openBehaviour.OpenSlideFromLeft();
    }
}

void SlidingScreensGroup::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(screens);
}

} // namespace Quelt
