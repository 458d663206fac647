#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "game/tutorial/OneShotListener.hpp"
#include "game/tutorial/TutorialTools.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quelt {
class Gameplay;
class MainUI;
} // namespace Quelt

namespace Quelt::Tutorial {

// Walks a new player once through the core loop: find a job, work until hungry, buy food, eat it,
// sleep and go back to work. Fourteen steps, each locking the screen around one target of the
// real screens and waiting for a real action there. The last one marks the tutorial finished.
//
// Own it through a shared pointer: the handlers it leaves on buttons and screen events hold it
// weakly, so a scene torn down mid-tutorial leaves nothing behind and calls nothing stale.
class CoreLoopTutorialSegment : public std::enable_shared_from_this<CoreLoopTutorialSegment> {
public:
    // A step's body; it calls onFinished when the step is done.
    using FinishableAction = std::function<void(std::function<void()> onFinished)>;

    class TutorialStep {
    public:
        explicit TutorialStep(FinishableAction performAction, std::function<void()> onTutorialStart = {})
            : performAction(std::move(performAction)), onTutorialStart(std::move(onTutorialStart)) {}

        Engine::Event<>& OnFinished() { return onFinished; }
        void Start();
        void OnTutorialStart();

    private:
        FinishableAction performAction;
        std::function<void()> onTutorialStart;
        Engine::Event<> onFinished;
    };

    static constexpr int FoodPurchasesToBuy = 5;
    static constexpr int MealsToEat = 5;
    static constexpr int SleepsToTake = 3;

    CoreLoopTutorialSegment(TutorialTools& tutorialTools, Gameplay& gameplay, MainUI& mainUI);

    // Runs the whole tutorial; onFinished (may be empty) is called once at the very end.
    void Start(std::function<void()> onFinished = {});

    TutorialScreenLock* ScreenLock() const;
    TutorialTextController* TextController() const;
    TutorialHandController* HandController() const;

private:
    using Direction = TutorialHandController::Direction;
    using Padding = TutorialScreenLock::Padding;
    using Reaction = std::function<void()>;

    void RunSteps(std::function<void()> onFinished);

    std::unique_ptr<TutorialStep> CreateStep_Introduction();
    std::unique_ptr<TutorialStep> CreateStep_LetsFindJob();
    std::unique_ptr<TutorialStep> CreateStep_ApplyForAJob();
    std::unique_ptr<TutorialStep> CreateStep_WorkToExhaustion();
    std::unique_ptr<TutorialStep> CreateStep_YoureGettingHungry();
    std::unique_ptr<TutorialStep> CreateStep_OpenFridge();
    std::unique_ptr<TutorialStep> CreateStep_FridgeClickGoToShop();
    std::unique_ptr<TutorialStep> CreateStep_BuyFood();
    std::unique_ptr<TutorialStep> CreateStep_GoToHomeScreen();
    std::unique_ptr<TutorialStep> CreateStep_EatFood();
    std::unique_ptr<TutorialStep> CreateStep_GoGetRest();
    std::unique_ptr<TutorialStep> CreateStep_Sleep();
    std::unique_ptr<TutorialStep> CreateStep_LetsWorkSomeMore();
    // A step that locks the screen around a bottom-bar button and ends on its first click.
    std::unique_ptr<TutorialStep> CreateBottomBarStep(Engine::Button* (MainUI::*button)() const,
                                                      std::optional<std::string> text, float textPercentage,
                                                      bool shaded);

    // The tools as the steps use them; each does nothing once its tool is gone.
    void LockAround(Engine::InterfaceRect* target, std::optional<Padding> padding, bool shaded) const;
    void ShowText(const std::string& text, float percentageFromBottom) const;
    void HideText() const;
    void PointAt(Engine::InterfaceRect* target, Direction direction, Engine::Vector2 offset = {0.0f, 0.0f}) const;
    void HideTools() const;
    // Hides the lock, the texts and the hand, then ends the step.
    void CloseStep(const std::function<void()>& onFinished) const;
    // A step whose target is missing cannot be done: it is logged and passed over, so the player is
    // never left behind a lock that nothing lifts.
    bool TargetMissing(const void* target, const char* step, const std::function<void()>& onFinished) const;
    // Wraps a handler so that it does nothing once the segment is gone.
    Reaction WhileAlive(std::function<void(CoreLoopTutorialSegment&)> reaction);
    void Once(Engine::Button& button, Reaction reaction);
    template <class... Args> void Once(Engine::Event<Args...>& event, Reaction reaction);
    // Subscribes a handler that runs finishedNow on every raise; once it gives true the handler
    // unsubscribes and runs done.
    template <class... Args>
    void Until(Engine::Event<Args...>& event, std::function<bool()> finishedNow, Reaction done);
    // The same, ending at the count-th raise.
    template <class... Args> void Count(Engine::Event<Args...>& event, int count, Reaction done);
    static Engine::InterfaceRect* RectOf(const Engine::Button* button);

    Engine::Ref<TutorialTools> tutorialTools;
    Engine::Ref<Gameplay> gameplay;
    Engine::Ref<MainUI> mainUI;
    std::vector<std::unique_ptr<TutorialStep>> steps;
    // The check-out badges stay hidden for the whole tutorial under this request.
    const char hideCheckoutIconsRequest = 0;
};

template <class... Args> void CoreLoopTutorialSegment::Once(Engine::Event<Args...>& event, Reaction reaction) {
    OneShotListener::Create(event, WhileAlive([reaction](CoreLoopTutorialSegment&) { reaction(); }));
}

template <class... Args>
void CoreLoopTutorialSegment::Until(Engine::Event<Args...>& event, std::function<bool()> finishedNow, Reaction done) {
    auto subscription = std::make_shared<Engine::SubscriptionId>(0);
    auto ended = std::make_shared<bool>(false);
    Engine::Event<Args...>* raised = &event;
    const Reaction handler = WhileAlive([raised, subscription, ended, finishedNow, done](CoreLoopTutorialSegment&) {
        if (*ended || !finishedNow()) {
            return;
        }
        *ended = true;
        raised->Unsubscribe(*subscription);
        done();
    });
    *subscription = event.Subscribe([handler](Args...) { handler(); });
}

template <class... Args> void CoreLoopTutorialSegment::Count(Engine::Event<Args...>& event, int count, Reaction done) {
    auto counter = std::make_shared<int>(0);
    Until(
        event, [counter, count] { return ++*counter >= count; }, std::move(done));
}

} // namespace Quelt::Tutorial
