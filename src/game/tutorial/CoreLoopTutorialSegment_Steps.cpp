/*
 * Builds the tutorial's steps as closures that do their work only when the step starts. Apart from
 * the introduction, each body looks up its target on the live screen, passes the step over when
 * there is none, opens the lock around the target, points the hand at it and subscribes to the
 * player's action that ends the step. A single event goes through Once, a fixed number of raises
 * through Count, and an open-ended wait through Until. Where a body switches a screen's scrolling
 * off, its ending handler switches it on again before the step reports its end.
 */
#include "game/gameplay/Gameplay.hpp"
#include "game/tutorial/CoreLoopTutorialSegment.hpp"
#include "game/ui/FridgeScreen.hpp"
#include "game/ui/HomeScreen.hpp"
#include "game/ui/JobsScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/ShopFoodScreen.hpp"
#include "game/ui/WorkScreen.hpp"

namespace Quelt::Tutorial {

namespace {

using HeightPercentage = TutorialTextController::ITextPosition::HeightPercentage;

constexpr const char* WelcomeText = "Welcome To <nobr>Brindlewood</nobr>";
constexpr const char* TapAnywhereText = "Tap Anywhere To Continue";
constexpr const char* FindJobText = "Let's Start by Finding a Job!";
constexpr const char* ApplyText = "Apply To Dishwasher Job";
constexpr const char* WorkText = "Tap to Work and Earn!";
constexpr const char* HungryText = "You are getting Hungry";
constexpr const char* EatText = "Eat your food!";
constexpr const char* RestText = "Now let's get some rest!";
constexpr const char* WorkMoreText = "Let's work some more";

} // namespace

std::unique_ptr<CoreLoopTutorialSegment::TutorialStep> CoreLoopTutorialSegment::CreateStep_Introduction() {
    return std::make_unique<TutorialStep>([this](std::function<void()> onFinished) {
        TutorialScreenLock* lock = ScreenLock();
        TutorialTextController* texts = TextController();
        if (lock == nullptr || texts == nullptr) {
            return;
        }
        lock->LockWholeScreen();
        texts->ShowTexts({{WelcomeText, std::make_shared<HeightPercentage>(75.0f)},
                          {TapAnywhereText, std::make_shared<HeightPercentage>(30.0f)}});
        // The lock has no opening here, so a tap anywhere lands on a panel and raises
        // OnLockedAreaPress, which ends the step.
        Once(lock->OnLockedAreaPress(), [this, onFinished] { CloseStep(onFinished); });
    });
}

// Shared by the steps that only ask for one press on the bottom bar. The button comes as a pointer
// to a MainUI getter, so it is looked up when the step starts and not when the steps are built.
// Without a text the height goes unused: CreateStep_GoToHomeScreen passes nullopt and 0.
std::unique_ptr<CoreLoopTutorialSegment::TutorialStep>
CoreLoopTutorialSegment::CreateBottomBarStep(Engine::Button* (MainUI::*button)() const, std::optional<std::string> text,
                                             float textPercentage, bool shaded) {
    return std::make_unique<TutorialStep>(
        [this, button, text, textPercentage, shaded](std::function<void()> onFinished) {
            Engine::Button* target = mainUI ? (mainUI.Get()->*button)() : nullptr;
            // TargetMissing itself ends a step that has no target, so the body must return at
            // once. Going on would dereference null and finish the same step a second time.
            if (TargetMissing(target, "bottom bar", onFinished)) {
                return;
            }
            LockAround(RectOf(target), std::nullopt, shaded);
            if (text) {
                ShowText(*text, textPercentage);
            }
            PointAt(RectOf(target), Direction::UpperRight);
            Once(*target, [this, onFinished] { CloseStep(onFinished); });
        });
}

// Counts on the player having no job, which the start action of CreateStep_ApplyForAJob arranges.
// The work button then leads to the list that the apply step needs.
std::unique_ptr<CoreLoopTutorialSegment::TutorialStep> CoreLoopTutorialSegment::CreateStep_LetsFindJob() {
    return CreateBottomBarStep(&MainUI::BottomBarWorkButton, FindJobText, 75.0f, true);
}

std::unique_ptr<CoreLoopTutorialSegment::TutorialStep> CoreLoopTutorialSegment::CreateStep_ApplyForAJob() {
    return std::make_unique<TutorialStep>(
        [this](std::function<void()> onFinished) {
            JobsScreen* jobs = mainUI ? mainUI->GetJobsScreen() : nullptr;
            const std::vector<JobItem*> rows = jobs != nullptr ? jobs->JobItems() : std::vector<JobItem*>{};
            // The target is whichever job comes first, while ApplyText names a particular one, so
            // text and target agree only as long as that job heads the list.
            JobItem* row = rows.empty() ? nullptr : rows.front();
            if (TargetMissing(row, "apply for a job", onFinished)) {
                return;
            }
            LockAround(row->ButtonRect(), Padding(20, 20, 20, 50), true);
            // Switched off only after the target check, so a step that is passed over leaves the
            // list scrollable.
            jobs->DisableScrolling();
            ShowText(ApplyText, 40.0f);
            PointAt(row->ButtonRect(), Direction::BottomRight);
            Once(row->OnApplyPressed(), [this, onFinished] {
                // The screen is looked up again because this handler runs long after the body has
                // returned, when the pointer taken there may no longer be valid.
                if (JobsScreen* screen = mainUI ? mainUI->GetJobsScreen() : nullptr) {
                    screen->EnableScrolling();
                }
                // HideTools and onFinished are called one by one, without CloseStep, so that the
                // work screen can be opened between them. CreateStep_WorkToExhaustion takes its
                // target from that screen, so it should be open before this step reports its end.
                HideTools();
                if (WorkScreen* work = mainUI ? mainUI->GetWorkScreen() : nullptr) {
                    work->Open();
                }
                onFinished();
            });
        },
        // No job at the start, so the work button leads to the jobs list.
        [this] {
            if (gameplay) {
                gameplay->PickJob(nullptr);
            }
        });
}

std::unique_ptr<CoreLoopTutorialSegment::TutorialStep> CoreLoopTutorialSegment::CreateStep_WorkToExhaustion() {
    return std::make_unique<TutorialStep>(
        [this](std::function<void()> onFinished) {
            WorkScreen* work = mainUI ? mainUI->GetWorkScreen() : nullptr;
            Engine::InterfaceRect* target = work != nullptr ? work->TapButtonRect() : nullptr;
            if (TargetMissing(target, "work to exhaustion", onFinished)) {
                return;
            }
            const Padding padding(1000, 1000, 250, 50);
            LockAround(target, padding, true);
            ShowText(WorkText, 65.0f);
            PointAt(target, Direction::BottomRight);
            // Kept as a Ref because the handler uses it on later taps, after this body has
            // returned.
            const Engine::Ref<Engine::InterfaceRect> tapTarget = target;
            // The condition runs after each finished tap and has side effects: it redraws the
            // lock, drops the text and only then tests hunger. The number of taps is therefore not
            // fixed; the step ends at the first one after which IsLowHunger is true.
            Until(
                work->OnTapActionFinished(),
                [this, tapTarget, padding] {
                    // The shade goes after the first tap; the rest of the screen stays blocked.
                    LockAround(tapTarget.Get(), padding, false);
                    HideText();
                    return gameplay && gameplay->IsLowHunger();
                },
                [this, onFinished] { CloseStep(onFinished); });
        },
        // Full energy and hunger, so the first shifts go by before hunger runs low.
        [this] {
            if (gameplay) {
                gameplay->SetEnergy(gameplay->GameState().Energy.MaxValue);
                gameplay->SetHunger(gameplay->GameState().Hunger.MaxValue);
            }
        });
}

std::unique_ptr<CoreLoopTutorialSegment::TutorialStep> CoreLoopTutorialSegment::CreateStep_YoureGettingHungry() {
    return CreateBottomBarStep(&MainUI::BottomBarHomeButton, HungryText, 75.0f, true);
}

std::unique_ptr<CoreLoopTutorialSegment::TutorialStep> CoreLoopTutorialSegment::CreateStep_OpenFridge() {
    return std::make_unique<TutorialStep>([this](std::function<void()> onFinished) {
        HomeScreen* home = mainUI ? mainUI->GetHomeScreen() : nullptr;
        Engine::Button* fridge = home != nullptr ? home->FridgeButton() : nullptr;
        if (TargetMissing(fridge, "open the fridge", onFinished)) {
            return;
        }
        LockAround(RectOf(fridge), Padding(0, 0, 20, 0), false);
        home->DisableScrolling();
        // The home screen's own fridge hint would point beside the tutorial's hand.
        auto request = std::make_shared<const char>(0);
        // The handler below captures the shared char, which keeps this address valid until the
        // click and lets it unregister with the very pointer registered here. A fresh char there
        // would have another address.
        home->RegisterFridgeTapHandHideRequest(request.get());
        // The hand aims at the screen's own hint target, while the lock opens around the button
        // itself.
        PointAt(home->FridgeTapHandTarget(), Direction::BottomRight);
        Once(*fridge, [this, request, onFinished] {
            if (HomeScreen* screen = mainUI ? mainUI->GetHomeScreen() : nullptr) {
                screen->EnableScrolling();
                screen->UnregisterFridgeTapHandHideRequest(request.get());
            }
            CloseStep(onFinished);
        });
    });
}

std::unique_ptr<CoreLoopTutorialSegment::TutorialStep> CoreLoopTutorialSegment::CreateStep_FridgeClickGoToShop() {
    return std::make_unique<TutorialStep>([this](std::function<void()> onFinished) {
        FridgeScreen* fridge = mainUI ? mainUI->GetFridgeScreen() : nullptr;
        Engine::Button* button = fridge != nullptr ? fridge->GoToShopButton() : nullptr;
        if (TargetMissing(button, "go to the shop", onFinished)) {
            return;
        }
        // The false leaves the panels transparent. Touches outside the button are still caught, so
        // the fridge stays in plain view but only the shop button can be pressed.
        LockAround(RectOf(button), Padding(20, 20, 20, 20), false);
        PointAt(RectOf(button), Direction::BottomRight);
        Once(*button, [this, onFinished] { CloseStep(onFinished); });
    });
}

std::unique_ptr<CoreLoopTutorialSegment::TutorialStep> CoreLoopTutorialSegment::CreateStep_BuyFood() {
    return std::make_unique<TutorialStep>([this](std::function<void()> onFinished) {
        ShopFoodScreen* shop = mainUI ? mainUI->GetShopFoodScreen() : nullptr;
        // The operand of decltype is never evaluated, so a null shop is not dereferenced; the
        // expression only gives an empty list of the right type.
        const auto rows = shop != nullptr ? shop->FoodItems() : decltype(shop->FoodItems()){};
        // The second row is the target, so a list with a single item counts as missing and the
        // step is passed over.
        auto* row = rows.size() > 1 ? rows[1] : nullptr;
        if (TargetMissing(row, "buy food", onFinished)) {
            return;
        }
        LockAround(row->BuyButtonRect(), Padding(20, 20, 20, 50), false);
        shop->DisableScrolling();
        PointAt(row->BuyButtonRect(), Direction::BottomRight, {40.0f, 0.0f});
        // With FoodPurchasesToBuy at 5, the first four purchases only move the counter on; the
        // fifth unsubscribes the handler and runs this action. The lock and the hand stay in place
        // in between.
        Count(shop->OnFoodBought(), FoodPurchasesToBuy, [this, onFinished] {
            if (ShopFoodScreen* screen = mainUI ? mainUI->GetShopFoodScreen() : nullptr) {
                screen->EnableScrolling();
            }
            CloseStep(onFinished);
        });
    });
}

std::unique_ptr<CoreLoopTutorialSegment::TutorialStep> CoreLoopTutorialSegment::CreateStep_GoToHomeScreen() {
    return CreateBottomBarStep(&MainUI::BottomBarHomeButton, std::nullopt, 0.0f, false);
}

std::unique_ptr<CoreLoopTutorialSegment::TutorialStep> CoreLoopTutorialSegment::CreateStep_EatFood() {
    return std::make_unique<TutorialStep>([this](std::function<void()> onFinished) {
        FridgeScreen* fridge = mainUI ? mainUI->GetFridgeScreen() : nullptr;
        const auto rows = fridge != nullptr ? fridge->FoodItems() : decltype(fridge->FoodItems()){};
        auto* row = rows.empty() ? nullptr : rows.front();
        if (TargetMissing(row, "eat food", onFinished)) {
            return;
        }
        const Padding padding(20, 20, 20, 50);
        const Engine::Ref<Engine::InterfaceRect> target = row->BuyButtonRect();
        LockAround(target.Get(), padding, true);
        fridge->DisableScrolling();
        ShowText(EatText, 40.0f);
        PointAt(target.Get(), Direction::BottomRight, {40.0f, 0.0f});
        // Shared because std::function copies its callable, and all copies have to add to the same
        // count.
        auto meals = std::make_shared<int>(0);
        // Until is used here and not Count because each meal also redraws the lock without its
        // shade and hides the text. With MealsToEat at 5, meals one to four give false and the
        // fifth gives true, which ends the step.
        Until(
            fridge->OnEatActionFinished(),
            [this, target, padding, meals] {
                LockAround(target.Get(), padding, false);
                HideText();
                return ++*meals >= MealsToEat;
            },
            [this, onFinished] {
                if (FridgeScreen* screen = mainUI ? mainUI->GetFridgeScreen() : nullptr) {
                    screen->EnableScrolling();
                }
                CloseStep(onFinished);
            });
    });
}

std::unique_ptr<CoreLoopTutorialSegment::TutorialStep> CoreLoopTutorialSegment::CreateStep_GoGetRest() {
    return CreateBottomBarStep(&MainUI::BottomBarHomeButton, RestText, 65.0f, true);
}

std::unique_ptr<CoreLoopTutorialSegment::TutorialStep> CoreLoopTutorialSegment::CreateStep_Sleep() {
    return std::make_unique<TutorialStep>([this](std::function<void()> onFinished) {
        HomeScreen* home = mainUI ? mainUI->GetHomeScreen() : nullptr;
        Engine::Button* bed = home != nullptr ? home->BedButton() : nullptr;
        if (TargetMissing(bed, "sleep", onFinished)) {
            return;
        }
        LockAround(RectOf(bed), Padding(20, 20, 20, 50), false);
        home->DisableScrolling();
        PointAt(RectOf(bed), Direction::BottomRight);
        // Three finished sleeps end the step. Scrolling stays off through all of them, so the bed
        // keeps its place under the hand.
        Count(home->OnSleepActionFinished(), SleepsToTake, [this, onFinished] {
            if (HomeScreen* screen = mainUI ? mainUI->GetHomeScreen() : nullptr) {
                screen->EnableScrolling();
            }
            CloseStep(onFinished);
        });
    });
}

std::unique_ptr<CoreLoopTutorialSegment::TutorialStep> CoreLoopTutorialSegment::CreateStep_LetsWorkSomeMore() {
    return CreateBottomBarStep(&MainUI::BottomBarWorkButton, WorkMoreText, 75.0f, true);
}

} // namespace Quelt::Tutorial
