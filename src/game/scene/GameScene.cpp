#include "game/scene/GameScene.hpp"

#include "engine/app/Application.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/data/SheetsData.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/manager/GameManager.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/scene/InterfaceScene.hpp"
#include "game/tutorial/CoreLoopTutorialSegment.hpp"
#include "game/ui/LoadingScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/PrivacyPolicyPopup.hpp"

#include <memory>

namespace Quelt {

namespace {

// Read once per run: a scene reload builds the game again over the same asset.
const SheetsData& ShippedSheets() {
    static const SheetsData sheets = SheetsData::LoadShipped();
    return sheets;
}

} // namespace

void GameScene::Build(Engine::Scene& scene, Engine::Application& application) {
    const InterfaceScene::Parts parts = InterfaceScene::Build(scene);
    const SheetsData& sheets = ShippedSheets();

    Engine::SceneObject& root = scene.CreateObject("GameManager");
    auto& gameplay = root.AddComponent<Gameplay>();
    auto& saveSystem = root.AddComponent<SaveSystem::GameSaveSystem>(application.GetPreferences());
    auto& manager = root.AddComponent<GameManager>();
    manager.applicationSettings = &sheets.ApplicationSettings;
    manager.sheetsData = &sheets;
    manager.gameplay = &gameplay;
    manager.saveSystem = &saveSystem;
    manager.loadingScreen = parts.loadingScreen;
    manager.privacyPolicyPopup = parts.privacyPolicyPopup;
    manager.preferences = &application.GetPreferences();

    // The rules object binds the interface as play starts, which the start-up routine holds
    // back until after the first frame.
    const Engine::Ref<MainUI> hub = parts.mainUI;
    gameplay.Hooks().BindInterface = [hub](Gameplay& rules) {
        if (hub) {
            hub->SetGameplay(rules);
        }
    };
    // A player who has not finished the core tutorial is walked through it. The hook owns the
    // running segment for as long as the rules object lives; the segment holds nothing that
    // would keep itself alive.
    const Engine::Ref<Tutorial::TutorialTools> tools = parts.tutorialTools;
    auto running = std::make_shared<std::shared_ptr<Tutorial::CoreLoopTutorialSegment>>();
    gameplay.Hooks().StartCoreTutorial = [hub, tools, running](Gameplay& rules) {
        if (!hub || !tools) {
            return;
        }
        *running = std::make_shared<Tutorial::CoreLoopTutorialSegment>(*tools, rules, *hub);
        (*running)->Start([tools] {
            if (tools && tools->SkipTutorialButton() != nullptr) {
                tools->SkipTutorialButton()->GetSceneObject().SetActive(false);
            }
        });
    };
}

} // namespace Quelt
