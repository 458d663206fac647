/*
 * Declares the list of businesses, from which the player starts one or moves on to managing it.
 * Rows live in a pool and their presses in a separate subscription object, so SpawnItems can
 * rewire them without creating new rows. SetGameplay supplies the rules that the list, the presses
 * and the change tracker depend on; until then UpdateUI does nothing and SpawnItems returns no
 * rows.
 */
#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/state/DataChangeTracker.hpp"
#include "game/ui/BusinessItem.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/RowPressSubscriptions.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/SlidingScreensGroup.hpp"
#include "game/ui/StatusWarnings.hpp"
#include "utility/FieldPool.hpp"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Quelt {

class BusinessManageScreen;
class Gameplay;
class UIBuilder;

// Every business of the game: one to start once its requirements are met, or one already running
// to manage.
class BusinessScreen : public Engine::Component {
public:
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<SlidingScreensGroup> slidingScreensGroup;
    Engine::Ref<ScreensButtonsSwitcher> mainScreensButtonsSwitcher;
    Engine::Ref<HideableTabsSwitcher> workTabSwitcher;
    Engine::Ref<BusinessManageScreen> businessManageScreen;
    Engine::Ref<StatusWarnings> statusWarnings;
    Utility::FieldPool<BusinessItem> businessItemsPool;
    Engine::Ref<Engine::ScrollView> scrollView;

    // Answers from the press subscriptions, which SpawnItems clears and refills, and not from the
    // pool, so spare pooled rows are left out.
    std::vector<BusinessItem*> BusinessItems() const { return businessItemsCallbacks->Rows(); }
    std::optional<bool> IsOpened() const { return *opened; }

    // Stores the rules object, queues the one-time build of the list and watches which businesses
    // can be started.
    void SetGameplay(Gameplay& value, UIBuilder& builder);
    void Open() { Open(false); }
    // Pass true when coming back from a page opened from this list, as the manage screen's back
    // callback does; the flag reaches both the switch and MarkOpened.
    void Open(bool asReturn);
    void Close();
    void UpdateUI();
    std::vector<BusinessItem*> SpawnItems();

protected:
    void OnBeforeFirstFrame() override;
    void OnAfterFrame() override;

private:
    void Build();
    void OpenImpl(bool asReturn);
    MainScreenSwitchers Switchers() const;
    void CenterOnNewBusiness();
    void StartPressed(const Business& business);
    void ManagePressed(const Business& business);
    void DisabledPressed(const Business& business);

    Engine::RuntimeField<std::optional<bool>> opened;
    Engine::Ref<Gameplay> gameplay;
    // The order of the events here must match the order of the callbacks given to Add in
    // SpawnItems: start, manage, disabled. All three have the same shape, so a swap would still
    // compile.
    Engine::RuntimeField<RowPressSubscriptions<BusinessItem, &BusinessItem::OnStartPressed,
                                               &BusinessItem::OnManagePressed, &BusinessItem::OnDisabledPressed>>
        businessItemsCallbacks;
    Engine::RuntimeField<std::shared_ptr<DataChangeTracker>> uiDataChangeTracker;
};

} // namespace Quelt
