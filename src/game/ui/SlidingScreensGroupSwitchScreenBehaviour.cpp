/*
 * Plays the change from one screen to another and back. SwitchFrom blocks input on both screens,
 * runs the open action and then slides within a shared group or zooms the new screen in;
 * ReturnFrom zooms the old screen out and reveals the one beneath. Completion work is packed into
 * callbacks that run when the animation reports its end. These hold references instead of raw
 * pointers, because a screen may be destroyed in the meantime.
 */
#include "game/ui/SlidingScreensGroupSwitchScreenBehaviour.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreenZoomBehaviour.hpp"
#include "game/ui/SlidingScreensGroup.hpp"

namespace Quelt {

SlidingScreensGroupSwitchScreenBehaviour::SlidingScreensGroupSwitchScreenBehaviour(
    Engine::SceneObject& screenObject, Engine::InterfaceRect* screenRect, ScreenSwitching& switching,
    SlidingScreensGroup* group, std::function<void()> open, std::function<void()> slideFinished,
    std::function<void()> returnOpen)
    : screen(screenObject), rect(screenRect), screenSwitching(switching), slidingScreensGroup(group),
      openAction(std::move(open)), returnAction(std::move(returnOpen)), onSlideFinished(std::move(slideFinished)) {}

// Either object may be null. One without a CanvasGroup gets it here and keeps it afterwards.
void SlidingScreensGroupSwitchScreenBehaviour::SetInput(Engine::SceneObject* first, Engine::SceneObject* second,
                                                        bool enabled) {
    for (Engine::SceneObject* object : {first, second}) {
        if (object != nullptr) {
            object->GetOrAddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(enabled);
        }
    }
}

void SlidingScreensGroupSwitchScreenBehaviour::SwitchFrom(Engine::SceneObject* fromScreen,
                                                          std::function<void()> onFinished) {
    Engine::SceneObject* self = screen.Get();
    // With its own screen gone there is nothing to animate, but the caller is still told that the
    // switch is over.
    if (self == nullptr) {
        if (onFinished) {
            onFinished();
        }
        return;
    }
    // Placed last among its siblings so that it lies over the old screen while it comes in.
    self->SetAsLastSibling();
    SetInput(fromScreen, self, false);

    Engine::Ref<Engine::SceneObject> from(fromScreen);
    Engine::Ref<Engine::SceneObject> to(self);
    auto slideFinished = onSlideFinished;
    // Shared by the slide and the zoom. Input comes back before onFinished runs, so a switch
    // started from there can block it again without this callback undoing that.
    auto finish = [slideFinished, from, to, onFinished] {
        if (slideFinished) {
            slideFinished();
        }
        SetInput(from.Get(), to.Get(), true);
        if (onFinished) {
            onFinished();
        }
    };
    // Runs before the animation starts, so what moves in is the screen as its open action left it.
    if (openAction) {
        openAction();
    }
    SlidingScreensGroup* group = slidingScreensGroup.Get();
    // Both screens must be in the group, as their positions give the direction. A null old screen
    // is in no group and so leads to the zoom.
    if (group != nullptr && group->Contains(fromScreen) && group->Contains(self)) {
        group->Switch(fromScreen, *self, ScreenSlideOpenBehaviour(rect.Get(), finish));
        return;
    }
    Engine::Ref<ScreenSwitching> switching = screenSwitching;
    // The old screen is disabled only once the zoom is done, since it can be seen around the
    // growing screen until then.
    ScreenZoomBehaviour zoom(rect.Get(), [from, switching, finish] {
        if (from && switching) {
            switching->DisableScreen(*from);
        }
        finish();
    });
    zoom.ZoomOpen();
}

void SlidingScreensGroupSwitchScreenBehaviour::ReturnFrom(Engine::SceneObject* fromScreen,
                                                          std::function<void()> onFinished) {
    // Without a return action the open action stands in for it, and is kept for later returns too.
    if (!returnAction) {
        returnAction = openAction;
    }
    if (returnAction) {
        returnAction();
    }
    SetInput(fromScreen, screen.Get(), false);
    // The screen returned to may itself have been zoomed away by an earlier return: show it at full size.
    if (rect) {
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    }

    Engine::Ref<Engine::SceneObject> from(fromScreen);
    Engine::Ref<Engine::SceneObject> to = screen;
    Engine::Ref<ScreenSwitching> switching = screenSwitching;
    auto slideFinished = onSlideFinished;
    // The zoom acts on the screen being left, not on this one; with no such screen it is handed a
    // null rectangle.
    auto* fromRect = fromScreen != nullptr ? fromScreen->GetComponent<Engine::InterfaceRect>() : nullptr;
    ScreenZoomBehaviour zoom(fromRect, [from, to, switching, slideFinished, onFinished] {
        if (from && switching) {
            // The left screen is disabled after shrinking, and input is given back before the two
            // completion callbacks run.
            switching->DisableScreen(*from);
        }
        SetInput(from.Get(), to.Get(), true);
        if (slideFinished) {
            slideFinished();
        }
        if (onFinished) {
            onFinished();
        }
    });
    zoom.ZoomClose();
}

} // namespace Quelt
