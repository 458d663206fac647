/*
 * Declares the screen that lists the jobs, with its references to the switchers, the row pool and
 * the scroll view. SetGameplay has to come first, since without the rules object no rows are
 * spawned or updated. After that Open and Close move the screen in and out, and UpdateItems can be
 * called whenever the current job or the unlocked jobs may have changed.
 */
#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/JobItem.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/RowPressSubscriptions.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/SlidingScreensGroup.hpp"
#include "game/ui/StatusWarnings.hpp"
#include "utility/FieldPool.hpp"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Quelt {

class Gameplay;
class UIBuilder;

// Every job of the game with its salary, requirements and an apply button.
class JobsScreen : public Engine::Component {
public:
    Engine::Ref<ScreensButtonsSwitcher> mainButtonsSwitcher;
    Engine::Ref<HideableTabsSwitcher> workTabSwitcher;
    Engine::Ref<SlidingScreensGroup> slidingScreensGroup;
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<StatusWarnings> statusWarnings;
    Utility::FieldPool<JobItem> jobItemsPool;
    Engine::Ref<Engine::ScrollView> scrollView;

    // Taken from the press subscriptions and not from the pool, so it follows what SpawnJobItems
    // registered.
    std::vector<JobItem*> JobItems() const { return jobItemsCallbacks->Rows(); }
    std::optional<bool> IsOpened() const { return *opened; }

    // Stores the rules object and queues the one-time build of the list.
    void SetGameplay(Gameplay& value, UIBuilder& builder);
    // Without a job, the screen falls back on the new job noted in the game state, if there is
    // one.
    void Open(const Job* focusedJob = nullptr);
    void Close();
    void UpdateItems();
    std::vector<JobItem*> SpawnJobItems();
    void EnableScrolling();
    void DisableScrolling();

protected:
    void OnBeforeFirstFrame() override;

private:
    void OpenImpl(bool asReturn, const Job* focusedJob);
    MainScreenSwitchers Switchers() const;
    void ShowLockedRefusal(const Job& job);
    void Build();

    Engine::Ref<Gameplay> gameplay;
    // Three states: empty before the first Open or Close, then true or false. OnBeforeFirstFrame
    // relies on telling empty from false.
    Engine::RuntimeField<std::optional<bool>> opened;
    // The two events stand in the same order as the two handlers SpawnJobItems adds for a row:
    // apply first, locked second.
    Engine::RuntimeField<RowPressSubscriptions<JobItem, &JobItem::OnApplyPressed, &JobItem::OnLockedPressed>>
        jobItemsCallbacks;
};

} // namespace Quelt
