#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/state/DataChangeTracker.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/SlidingScreensGroup.hpp"
#include "game/ui/StatusWarnings.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quelt {

class Gameplay;
class UIBuilder;

// What the four shop screens share: opening and closing within the shop tab group, the one-time
// list build with its baked scroll list, and the redraw when an affordability value changes.
class ShopScreen : public Engine::Component {
public:
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<SlidingScreensGroup> slidingScreensGroup;
    Engine::Ref<ScreensButtonsSwitcher> mainScreensButtonsSwitcher;
    Engine::Ref<HideableTabsSwitcher> shopTabsSwitcher;
    Engine::Ref<StatusWarnings> statusWarnings;
    Engine::Ref<Engine::ScrollView> scrollView;

    std::optional<bool> IsOpened() const { return *opened; }
    Gameplay* GetGameplay() const { return gameplay.Get(); }

    // No guard against an open screen: opening again switches again.
    void Open();
    void Close();
    // Redraws the rows from the rules object; nothing while there is none.
    virtual void UpdateUI() = 0;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnBeforeFirstFrame() override;
    void OnAfterFrame() override;

    // Stores the rules object, queues the list build and watches the given values.
    void BindGameplay(Gameplay& value, UIBuilder& builder, std::vector<DataChangeTracker::Getter> watched);
    // Spawns the rows and answers their rectangles, in list order.
    virtual std::vector<Engine::InterfaceRect*> SpawnRows() = 0;
    void ShowWarning(const std::string& text) const;

    Engine::Ref<Gameplay> gameplay;

private:
    void OpenImpl(bool asReturn);
    MainScreenSwitchers Switchers() const;
    void Build();

    Engine::RuntimeField<std::optional<bool>> opened;
    Engine::RuntimeField<std::shared_ptr<DataChangeTracker>> uiDataChangeTracker;
};

} // namespace Quelt
