#include "game/tutorial/OneShotListener.hpp"

namespace Quelt::Tutorial {

OneShotListener::OneShotListener(Action subscribe, Action unsubscribe, Action actionToPerform) {
    Set(std::move(subscribe), std::move(unsubscribe), std::move(actionToPerform));
}

void OneShotListener::Set(Action newSubscribe, Action newUnsubscribe, Action newActionToPerform) {
    subscribe = std::move(newSubscribe);
    unsubscribe = std::move(newUnsubscribe);
    actionToPerform = std::move(newActionToPerform);
}

void OneShotListener::UnsubscribeAndPerformAction() {
    // A raise nested inside an earlier handler of the same event reaches this handler twice.
    if (done) {
        return;
    }
    done = true;
    // Unsubscribing drops the handler that owns this listener: keep it alive to the end.
    const auto self = weak_from_this().lock();
    if (unsubscribe) {
        unsubscribe();
    }
    if (actionToPerform) {
        actionToPerform();
    }
}

void OneShotListener::Cancel() {
    if (done) {
        return;
    }
    done = true;
    const auto self = weak_from_this().lock();
    if (unsubscribe) {
        unsubscribe();
    }
}

std::weak_ptr<OneShotListener> OneShotListener::Create(Engine::Button& button, Action actionToPerform) {
    const Engine::Ref<Engine::Button> target = &button;
    return Create<std::function<void()>>(
        [target](std::function<void()> handler) -> Engine::SubscriptionId {
            return target ? target->AddListener(std::move(handler)) : 0;
        },
        [target](Engine::SubscriptionId id) {
            if (target) {
                target->RemoveListener(id);
            }
        },
        [](Action action) { return action; }, std::move(actionToPerform));
}

} // namespace Quelt::Tutorial
