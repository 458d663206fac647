#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/time/TimeSpan.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/BuyParticlesSpawner.hpp"
#include "game/ui/TaskItem.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Quelt {

class Gameplay;

// The daily tab of the tasks board: one row per offered task in list order, a claim button per
// row and the countdown to the next renewal.
class TasksListDailyTasks : public Engine::Component {
public:
    Engine::Ref<Engine::RichTextLabel> timerText;
    std::vector<Engine::Ref<TaskItem>> taskItems;
    Engine::Ref<BuyParticlesSpawner> claimParticlesSpawner;

    std::optional<bool> IsOpened() const { return *opened; }

    void SetGameplay(Gameplay& value);
    void Show();
    void Hide();
    void UpdateTaskItems();
    void UpdateTimer();
    // "HH:MM:SS" of the hours component and below (days are left out); a renewal already due
    // reads 00:00:00 until the frame loop renews.
    static std::string FormatTimeLeft(Engine::TimeSpan timeLeft);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnBeforeFirstFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    void Claim(TaskItem& row);
    void Unsubscribe();

    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<std::optional<bool>> opened;
    Engine::RuntimeField<Engine::SubscriptionId> tasksGeneratedSubscription;
    Engine::RuntimeField<bool> claimsSubscribed;
};

} // namespace Quelt
