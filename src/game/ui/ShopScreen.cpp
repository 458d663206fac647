/*
 * Runs the common life of a shop screen. BindGameplay stores the rules object, queues Build and
 * installs the tracker; Build later spawns the rows, draws them and bakes the scroll list. From
 * then on OnAfterFrame redraws when a watched value changes, and opening redraws as well. Open
 * only requests a switch, and OpenImpl does the actual showing as its callback.
 */
#include "game/ui/ShopScreen.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/DefaultScreenSwitch.hpp"
#include "game/ui/ScrollViewStaticItemsOptimization.hpp"
#include "game/ui/UIBuilder.hpp"

namespace Quelt {

// The build is queued and not run here, so rows need not exist when this returns. A second call
// replaces the tracker and its watched values.
void ShopScreen::BindGameplay(Gameplay& value, UIBuilder& builder, std::vector<DataChangeTracker::Getter> watched) {
    gameplay = Engine::Ref<Gameplay>(value);
    builder.AddBuildAction(GetSceneObject(), WhileAlive(*this, &ShopScreen::Build));
    *uiDataChangeTracker = std::make_shared<DataChangeTracker>(std::move(watched));
}

void ShopScreen::Build() {
    std::vector<Engine::InterfaceRect*> rows = SpawnRows();
    // The rows get their content before their rectangles are baked into the static list.
    UpdateUI();
    ScrollViewStaticItemsOptimization::BakeOn(
        scrollView.Get(), std::vector<Engine::Ref<Engine::InterfaceRect>>(rows.begin(), rows.end()));
}

void ShopScreen::OnBeforeFirstFrame() {
    // An unset value means that neither OpenImpl nor Close has run yet. A screen already opened
    // before its first frame therefore stays open instead of being hidden here.
    if (!opened->has_value()) {
        Close();
    }
    RegisterMainScreen(GetSceneObject(), Switchers(), WhileAlive(*this, &ShopScreen::Open),
                       WhileAlive(*this, &ShopScreen::Close));
}

MainScreenSwitchers ShopScreen::Switchers() const {
    return {mainScreensButtonsSwitcher.Get(), shopTabsSwitcher.Get(), slidingScreensGroup.Get(), screenSwitching.Get()};
}

void ShopScreen::OnAfterFrame() {
    // The tracker pointer is empty until BindGameplay, so it is tested before it is asked.
    if (gameplay && *uiDataChangeTracker && (*uiDataChangeTracker)->CheckChanged()) {
        UpdateUI();
    }
}

void ShopScreen::Open() {
    SwitchWithDefaultBehaviour(screenSwitching.Get(), GetSceneObject(), slidingScreensGroup.Get(),
                               WhileAlive(*this, &ShopScreen::OpenImpl));
}

// The object is active and redrawn before the switchers hear of the opening; asReturn is passed on
// to them unchanged.
void ShopScreen::OpenImpl(bool asReturn) {
    *opened = true;
    GetSceneObject().SetActive(true);
    UpdateUI();
    Switchers().MarkOpened(GetSceneObject(), asReturn);
}

void ShopScreen::Close() {
    Switchers().MarkClosed(GetSceneObject());
    *opened = false;
    GetSceneObject().SetActive(false);
}

void ShopScreen::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(screenSwitching);
    map.Remap(slidingScreensGroup);
    map.Remap(mainScreensButtonsSwitcher);
    map.Remap(shopTabsSwitcher);
    map.Remap(statusWarnings);
    map.Remap(scrollView);
}

void ShopScreen::ShowWarning(const std::string& text) const {
    // Without a warnings object the text is dropped and the caller carries on.
    if (statusWarnings) {
        statusWarnings->ShowTextWarning(text);
    }
}

} // namespace Quelt
