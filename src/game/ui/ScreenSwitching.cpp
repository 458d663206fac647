/*
 * Tracks the current and previous screens, each with the behaviour that opened it, and leaves the
 * animation to that behaviour. Switch records the new pair, raises the in-progress flag and hands
 * over a callback that lowers it. Screens are hidden by their registered action, if they have one.
 */
#include "game/ui/ScreenSwitching.hpp"

#include "engine/log/Log.hpp"
#include "game/ui/SlidingScreensGroupSwitchScreenBehaviour.hpp"

namespace Quelt {

void ScreenSwitching::Switch(std::shared_ptr<ISwitchScreenBehaviour> screenBehaviour, bool asReturn) {
    if (!screenBehaviour || screenBehaviour->Screen() == nullptr) {
        return;
    }
    if (screenBehaviour->Screen() == currentScreen.Get() || *switchingInProgress) {
        return;
    }
    // The current pair becomes the previous one before it is overwritten. Going from A to B leaves
    // B current and A previous; a return then makes A current and B previous, so a second return
    // leads back to B.
    previousScreen = currentScreen;
    *previousScreenSwitchBehaviour = *currentScreenSwitchBehaviour;
    currentScreen = Engine::Ref<Engine::SceneObject>(screenBehaviour->Screen());
    *currentScreenSwitchBehaviour = screenBehaviour;
    *switchingInProgress = true;

    Engine::Ref<ScreenSwitching> self(this);
    // Passed on only after the flag is raised, so a behaviour that finishes at once still leaves
    // it lowered.
    auto completed = [self] {
        if (self) {
            *self->switchingInProgress = false;
        }
    };
    if (asReturn) {
        screenBehaviour->ReturnFrom(previousScreen.Get(), completed);
    } else {
        // The previous screen is null on the first switch and on the first one after CloseCurrent.
        screenBehaviour->SwitchFrom(previousScreen.Get(), completed);
    }
}

void ScreenSwitching::PerformReturn() {
    if (previousScreen && currentScreen && *previousScreenSwitchBehaviour) {
        // Switch takes the pointer by value, so this behaviour survives the overwriting of the
        // previous pair.
        Switch(*previousScreenSwitchBehaviour, true);
    }
}

void ScreenSwitching::CloseCurrent() {
    if (Engine::SceneObject* screen = currentScreen.Get()) {
        DisableScreen(*screen);
        currentScreen.Reset();
        currentScreenSwitchBehaviour->reset();
    }
}

void ScreenSwitching::RegisterDisableImplementation(Engine::SceneObject& screen, std::function<void()> disableAction) {
    // Keyed by the screen's address; registering again replaces the earlier action.
    screenDisableImplementation->insert_or_assign(&screen, std::move(disableAction));
}

void ScreenSwitching::DisableScreen(Engine::SceneObject& screen) {
    auto found = screenDisableImplementation->find(&screen);
    // An empty action counts as not registered and falls through to plain deactivation with an
    // error logged.
    if (found != screenDisableImplementation->end() && found->second) {
        found->second();
        return;
    }
    screen.SetActive(false);
    Engine::Log::Error("Screen disable implementation not set: " + screen.GetName(), screen.GetName());
}

std::shared_ptr<ISwitchScreenBehaviour> ScreenSwitching::CreateDefaultSwitchScreenBehaviour(
    Engine::SceneObject& screen, SlidingScreensGroup* slidingScreensGroup, std::function<void()> openAction,
    std::function<void()> onAnimationFinished, std::function<void()> returnAction) {
    // Wrapped so that the behaviour always gets something callable, even for an empty action;
    // returnAction is passed on as it is and may be empty.
    std::function<void()> open = [openAction] {
        if (openAction) {
            openAction();
        }
    };
    std::function<void()> finished = [onAnimationFinished] {
        if (onAnimationFinished) {
            onAnimationFinished();
        }
    };
    return std::make_shared<SlidingScreensGroupSwitchScreenBehaviour>(
        screen, screen.GetComponent<Engine::InterfaceRect>(), *this, slidingScreensGroup, std::move(open),
        std::move(finished), std::move(returnAction));
}

} // namespace Quelt
