/*
 * Runs the core tutorial as a fixed chain of steps, each started by the finished event of the one
 * before. Start checks the tools, asks the screens to hide the checkout icons and calls RunSteps,
 * which builds, links and launches the chain. When the last step finishes, the tutorial is marked
 * as finished, the icon requests are withdrawn and the caller is told. The remaining methods are
 * helpers for steps: they drive the lock, text and hand, and guard callbacks against the segment
 * being gone.
 */
#include "game/tutorial/CoreLoopTutorialSegment.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/HomeScreen.hpp"
#include "game/ui/MainUI.hpp"

namespace Quelt::Tutorial {

void CoreLoopTutorialSegment::TutorialStep::Start() {
    // The action gets a callback to call when its work is over; that call raises the event the
    // next step waits for.
    if (performAction) {
        performAction([this] { onFinished.Raise(); });
    }
}

void CoreLoopTutorialSegment::TutorialStep::OnTutorialStart() {
    if (onTutorialStart) {
        onTutorialStart();
    }
}

CoreLoopTutorialSegment::CoreLoopTutorialSegment(TutorialTools& tutorialTools, Gameplay& gameplay, MainUI& mainUI)
    : tutorialTools(&tutorialTools), gameplay(&gameplay), mainUI(&mainUI) {}

TutorialScreenLock* CoreLoopTutorialSegment::ScreenLock() const {
    return tutorialTools ? tutorialTools->ScreenLock() : nullptr;
}

TutorialTextController* CoreLoopTutorialSegment::TextController() const {
    return tutorialTools ? tutorialTools->TextController() : nullptr;
}

TutorialHandController* CoreLoopTutorialSegment::HandController() const {
    return tutorialTools ? tutorialTools->HandController() : nullptr;
}

void CoreLoopTutorialSegment::Start(std::function<void()> onFinished) {
    // Checked before anything changes: on failure no icon request is made and onFinished is not
    // called.
    if (!mainUI || !gameplay || !tutorialTools || ScreenLock() == nullptr || TextController() == nullptr ||
        HandController() == nullptr) {
        Engine::Log::Error("The core tutorial cannot start without the interface, the rules object and its tools");
        return;
    }
    // The steps' handlers stay on the screens until each step ends: a second run would leave the
    // first one's handlers pointing at steps that are gone.
    if (!steps.empty()) {
        Engine::Log::Error("The core tutorial runs once; it was started again");
        return;
    }
    // The member's address serves as the identity of the request, so the same pointer must be used
    // to withdraw it later.
    const void* request = &hideCheckoutIconsRequest;
    mainUI->RegisterHideCheckoutIconsRequest(request);
    if (HomeScreen* home = mainUI->GetHomeScreen()) {
        home->RegisterHideCheckoutIconsRequest(request);
    }
    // If the segment is gone by then, neither the withdrawal nor onFinished runs. The home screen
    // is asked for again at that point rather than kept from the start.
    RunSteps(WhileAlive([request, onFinished](CoreLoopTutorialSegment& segment) {
        if (segment.mainUI) {
            segment.mainUI->UnregisterHideCheckoutIconsRequest(request);
            if (HomeScreen* home = segment.mainUI->GetHomeScreen()) {
                home->UnregisterHideCheckoutIconsRequest(request);
            }
        }
        if (onFinished) {
            onFinished();
        }
    }));
}

void CoreLoopTutorialSegment::RunSteps(std::function<void()> onFinished) {
    steps.push_back(CreateStep_Introduction());
    steps.push_back(CreateStep_LetsFindJob());
    steps.push_back(CreateStep_ApplyForAJob());
    steps.push_back(CreateStep_WorkToExhaustion());
    steps.push_back(CreateStep_YoureGettingHungry());
    steps.push_back(CreateStep_OpenFridge());
    steps.push_back(CreateStep_FridgeClickGoToShop());
    steps.push_back(CreateStep_BuyFood());
    steps.push_back(CreateStep_GoToHomeScreen());
    // OpenFridge comes twice in the chain, and each call adds a separate step with its own place
    // and its own finished event.
    steps.push_back(CreateStep_OpenFridge());
    steps.push_back(CreateStep_EatFood());
    steps.push_back(CreateStep_GoGetRest());
    steps.push_back(CreateStep_Sleep());
    steps.push_back(CreateStep_LetsWorkSomeMore());

    // Every step gets its early setup before the first one starts, so a later step can prepare
    // while earlier ones run.
    for (const auto& step : steps) {
        step->OnTutorialStart();
    }
    // Links each step to its successor and leaves out the last, which gets its own handler below:
    // with 14 steps, i runs from 0 to 12.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        // The bare pointer stays good as long as steps keeps its entries, which is why they are
        // not removed when a step ends.
        TutorialStep* next = steps[i + 1].get();
        steps[i]->OnFinished().Subscribe([next] { next->Start(); });
    }
    steps.back()->OnFinished().Subscribe([this, onFinished] {
        if (gameplay) {
            // Marked before onFinished runs, so the caller's handler already finds the tutorial
            // finished.
            gameplay->MarkTutorialFinished();
        }
        onFinished();
    });
    // Must come last: a step may finish during its own Start, and its event would be lost if the
    // next step were not yet subscribed.
    steps.front()->Start();
}

void CoreLoopTutorialSegment::LockAround(Engine::InterfaceRect* target, std::optional<Padding> padding,
                                         bool shaded) const {
    if (TutorialScreenLock* lock = ScreenLock()) {
        lock->LockEverythingExceptTarget(target, padding, shaded);
    }
}

void CoreLoopTutorialSegment::ShowText(const std::string& text, float percentageFromBottom) const {
    if (TutorialTextController* texts = TextController()) {
        texts->ShowText(text, TutorialTextController::ITextPosition::HeightPercentage(percentageFromBottom));
    }
}

void CoreLoopTutorialSegment::HideText() const {
    if (TutorialTextController* texts = TextController()) {
        texts->Hide();
    }
}

void CoreLoopTutorialSegment::PointAt(Engine::InterfaceRect* target, Direction direction,
                                      Engine::Vector2 offset) const {
    if (TutorialHandController* hand = HandController()) {
        hand->ShowAt(target, direction, offset);
    }
}

void CoreLoopTutorialSegment::HideTools() const {
    if (TutorialScreenLock* lock = ScreenLock()) {
        lock->Hide();
    }
    HideText();
    if (TutorialHandController* hand = HandController()) {
        hand->Hide();
    }
}

// The tools are hidden first because onFinished may start the next step at once; the other way
// round, this would hide what that step has just shown.
void CoreLoopTutorialSegment::CloseStep(const std::function<void()>& onFinished) const {
    HideTools();
    onFinished();
}

// On true the step has already been closed and the chain moved on, so the calling step must return
// without calling onFinished again.
bool CoreLoopTutorialSegment::TargetMissing(const void* target, const char* step,
                                            const std::function<void()>& onFinished) const {
    if (target != nullptr) {
        return false;
    }
    Engine::Log::Error(std::string("Tutorial step ") + step + " has no target on screen; it is passed over");
    CloseStep(onFinished);
    return true;
}

CoreLoopTutorialSegment::Reaction
CoreLoopTutorialSegment::WhileAlive(std::function<void(CoreLoopTutorialSegment&)> reaction) {
    // Holding a weak pointer keeps a stored callback from prolonging the segment's life.
    std::weak_ptr<CoreLoopTutorialSegment> weak = weak_from_this();
    if (weak.expired()) {
        // Not owned by a shared pointer: nothing can tell when it goes, so nothing runs.
        Engine::Log::Error("The core tutorial must be owned by a shared pointer to run");
    }
    return [weak, reaction] {
        // The locked pointer keeps the segment alive until the reaction returns, even if its last
        // other owner lets go meanwhile.
        if (const auto segment = weak.lock()) {
            reaction(*segment);
        }
    };
}

// The button may outlive the segment, so the reaction is wrapped to do nothing once the segment is
// gone.
void CoreLoopTutorialSegment::Once(Engine::Button& button, Reaction reaction) {
    OneShotListener::Create(button, WhileAlive([reaction](CoreLoopTutorialSegment&) { reaction(); }));
}

Engine::InterfaceRect* CoreLoopTutorialSegment::RectOf(const Engine::Button* button) {
    // A null button gives a null rectangle, which a step can pass on to TargetMissing.
    return button != nullptr ? Engine::InterfaceRect::Of(button->GetSceneObject()) : nullptr;
}

} // namespace Quelt::Tutorial
