#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/ui/CasinoGameItem.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/SlidingScreensGroup.hpp"
#include "game/ui/StatusWarnings.hpp"
#include "utility/FieldPool.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quelt {

namespace Casino {
class CasinoBetScreen;
class CasinoBlackJackScreen;
} // namespace Casino

class Gameplay;
class UIBuilder;

// The casino tab of the work screens: a list of casino games. Its own inner navigation leads from
// the list to a game's bet screen and on to the game's table.
class CasinoScreen : public Engine::Component {
public:
    struct CasinoGame {
        std::string Title;
        std::function<void()> OnPlay;
        bool ComingSoon = false;
        // The emoji shown beside the title.
        std::string Icon;
    };

    static constexpr const char* BlackJackTitle = "BlackJack";
    static constexpr const char* SlotsTitle = "Slots";

    Engine::Ref<ScreensButtonsSwitcher> mainButtonsSwitcher;
    Engine::Ref<HideableTabsSwitcher> workTabSwitcher;
    Engine::Ref<SlidingScreensGroup> slidingScreensGroup;
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<SlidingScreensGroup> casinoSlidingScreensGroup;
    Engine::Ref<ScreenSwitching> casinoScreenSwitching;
    Engine::Ref<StatusWarnings> statusWarnings;
    Engine::Ref<Engine::SceneObject> gameSelectionContent;
    Engine::Ref<Casino::CasinoBetScreen> casinoBetScreen;
    Engine::Ref<Casino::CasinoBlackJackScreen> casinoBlackJackScreen;
    Utility::FieldPool<CasinoGameItem> casinoGamesItemsPool;
    Engine::Ref<Engine::ScrollView> scrollView;

    std::optional<bool> IsOpened() const { return *opened; }

    // Stores the rules object and queues the one-time build of the game list.
    void SetGameplay(Gameplay& value, UIBuilder& builder);
    void Open();
    void OpenImpl(bool asReturn);
    MainScreenSwitchers Switchers() const;
    void Close();
    std::vector<CasinoGame> GetGames() const;
    std::vector<CasinoGameItem*> SpawnItems();

protected:
    void OnBeforeFirstFrame() override;

private:
    void Build();
    void ShowGameSelection();

    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<std::optional<bool>> opened;
};

} // namespace Quelt
