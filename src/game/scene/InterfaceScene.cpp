#include "game/scene/InterfaceScene.hpp"

#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "game/casino/CasinoBetScreen.hpp"
#include "game/casino/CasinoBlackJackScreen.hpp"
#include "game/scene/BankScreensScene.hpp"
#include "game/scene/BottomBarScene.hpp"
#include "game/scene/BusinessScreensScene.hpp"
#include "game/scene/CasinoScreensScene.hpp"
#include "game/scene/DebugScene.hpp"
#include "game/scene/EducationScreensScene.hpp"
#include "game/scene/FeedbackScene.hpp"
#include "game/scene/HomeScreensScene.hpp"
#include "game/scene/LoadingScreenScene.hpp"
#include "game/scene/PopupScenes.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/ShopScreensScene.hpp"
#include "game/scene/StatsScreenScene.hpp"
#include "game/scene/Theme.hpp"
#include "game/scene/TopBarScene.hpp"
#include "game/scene/TutorialScene.hpp"
#include "game/scene/WorkScreensScene.hpp"
#include "game/ui/BookshelfScreen.hpp"
#include "game/ui/BusinessManageScreen.hpp"
#include "game/ui/BusinessScreen.hpp"
#include "game/ui/CasinoBlackJackResultPopup.hpp"
#include "game/ui/CasinoScreen.hpp"
#include "game/ui/DebugUI.hpp"
#include "game/ui/DepositScreen.hpp"
#include "game/ui/EducationScreen.hpp"
#include "game/ui/FridgeScreen.hpp"
#include "game/ui/HomeScreen.hpp"
#include "game/ui/InvestScreen.hpp"
#include "game/ui/JobsScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/PrivacyPolicyPopup.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/ShopBooksScreen.hpp"
#include "game/ui/ShopFoodScreen.hpp"
#include "game/ui/ShopFurnitureScreen.hpp"
#include "game/ui/ShopTransportScreen.hpp"
#include "game/ui/SlidingScreensGroup.hpp"
#include "game/ui/StatsScreen.hpp"
#include "game/ui/StudyScreen.hpp"
#include "game/ui/WorkScreen.hpp"

#include <initializer_list>

namespace Quelt {

namespace {

// The bottom-bar button lights up while any of its screens is open.
void LightsButton(ScreensButtonsSwitcher& bottomBar, const Engine::Component& button,
                  std::initializer_list<const Engine::Component*> screens) {
    auto* selection = button.GetSceneObject().GetComponent<ScreenSelectionButton>();
    if (selection == nullptr) {
        return;
    }
    for (const Engine::Component* screen : screens) {
        bottomBar.screenButtonPairs.push_back({&screen->GetSceneObject(), selection});
    }
}

} // namespace

InterfaceScene::Parts InterfaceScene::Build(Engine::Scene& scene) {
    Theme::RegisterSprites();
    Engine::Scene::ConstructionScope building(scene);
    SceneKit kit(scene);
    Parts parts;

    Engine::SceneObject& root = scene.CreateObject("Interface");
    root.AddComponent<Engine::Canvas>();
    parts.root = &root;
    auto& background = kit.Image(kit.Fill("Background", root).GetSceneObject(), Theme::Background);
    background.SetPreserveAspect(false);

    constexpr float screensHeight = 960 - Theme::TopBarHeight - Theme::BottomBarHeight;
    Engine::SceneObject& screens =
        kit.Box("Screens", root, 0, Theme::TopBarHeight, 540, screensHeight).GetSceneObject();
    parts.screens = &screens;
    parts.screenSwitching = &screens.AddComponent<ScreenSwitching>();
    parts.mainScreensGroup = &screens.AddComponent<SlidingScreensGroup>();

    auto& mainUI = root.AddComponent<MainUI>();
    parts.mainUI = &mainUI;
    MainOverlayTopBar& topBar = TopBarScene::Build(kit, root);
    mainUI.topBar = &topBar;
    mainUI.mainOverlayAvatar = topBar.avatar;
    Engine::SceneObject* achievements = topBar.GetSceneObject().Find("Panel/Achievements");
    mainUI.achievementsButton = achievements != nullptr ? achievements->GetComponent<Engine::Button>() : nullptr;
    Engine::SceneObject& topBlock = kit.Fill("InputsBlock", topBar.GetSceneObject()).GetSceneObject();
    kit.Image(topBlock, Theme::Plain, Engine::Color::Clear(), true);
    mainUI.topInputsBlock = &topBlock;

    const BottomBarScene::Parts bottom = BottomBarScene::Build(kit, root);
    parts.bottomBar = bottom.switcher;
    mainUI.bottomBarHomeButton = bottom.homeButton;
    mainUI.bottomBarWorkButton = bottom.workButton;
    mainUI.homeCheckOutIcon = bottom.homeCheckOutIcon;
    mainUI.homeStatusWarning = bottom.homeStatusWarning;
    mainUI.workCheckOutIcon = bottom.workCheckOutIcon;
    mainUI.educationsCheckOutIcon = bottom.educationsCheckOutIcon;
    mainUI.bottomInputsBlock = bottom.inputsBlock;

    parts.statusWarnings = &FeedbackScene::BuildFeedbackLabel(kit, root);
    mainUI.statusWarnings = parts.statusWarnings;

    // The screens go into their area now that the bars they refer to exist; the action overlay
    // lies above them, so a running action blocks their buttons.
    ScreensContext context{parts.bottomBar, parts.screenSwitching, parts.mainScreensGroup, parts.statusWarnings,
                           nullptr};
    const WorkScreensScene::Parts work = WorkScreensScene::Build(kit, screens, context);
    // The action overlay has a layer of its own over the screens' area: as a sibling of the screens it
    // would fall below whichever screen opened last, since opening moves a screen to the end.
    Engine::SceneObject& actionLayer =
        kit.Box("ActionLayer", root, 0, Theme::TopBarHeight, 540, screensHeight).GetSceneObject();
    parts.actionOverlay = &FeedbackScene::BuildActionOverlay(kit, actionLayer);
    work.workScreen->actionPerformUI = parts.actionOverlay;
    context.actionPerformUI = parts.actionOverlay;
    mainUI.workScreen = work.workScreen;
    mainUI.jobsScreen = work.jobsScreen;
    mainUI.workTabsCheckOutIcons = work.tabsCheckOutIcons;
    LightsButton(*parts.bottomBar, *bottom.workButton, {work.workScreen, work.jobsScreen});

    // The school: the education list and the study screen, both under the "School" button.
    const EducationScreensScene::Parts school = EducationScreensScene::Build(kit, screens, context);
    mainUI.educationScreen = school.educationScreen;
    mainUI.studyScreen = school.studyScreen;
    LightsButton(*parts.bottomBar, *bottom.educationButton, {school.educationScreen, school.studyScreen});
    // The business list joins the work group; its manage screen zooms in over it.
    const BusinessScreensScene::Parts business = BusinessScreensScene::Build(kit, screens, context, work);
    mainUI.businessScreen = business.businessScreen;
    mainUI.businessManageScreen = business.businessManageScreen;
    LightsButton(*parts.bottomBar, *bottom.workButton, {business.businessScreen, business.businessManageScreen});
    mainUI.statsScreen = &StatsScreenScene::Build(kit, screens, context);
    // The shop tab group, behind the bottom bar's "Shop" button (which opens the food shop).
    const ShopScreensScene::Parts shops = ShopScreensScene::Build(kit, screens, context);
    mainUI.shopFoodScreen = shops.foodScreen;
    mainUI.shopBooksScreen = shops.booksScreen;
    mainUI.shopTransportScreen = shops.transportScreen;
    mainUI.shopFurnitureScreen = shops.furnitureScreen;
    LightsButton(*parts.bottomBar, *bottom.shopButton,
                 {shops.foodScreen, shops.booksScreen, shops.transportScreen, shops.furnitureScreen});

    // The home screens; the Home button stands for the flat, the fridge and the bookshelf.
    const HomeScreensScene::Parts home =
        HomeScreensScene::Build(kit, root, screens, Theme::TopBarHeight, screensHeight, context);
    mainUI.homeScreen = home.homeScreen;
    mainUI.fridgeScreen = home.fridgeScreen;
    mainUI.bookshelfScreen = home.bookshelfScreen;
    home.homeScreen->shopFurnitureScreen = shops.furnitureScreen;
    home.fridgeScreen->shopFoodScreen = shops.foodScreen;
    home.bookshelfScreen->shopBooksScreen = shops.booksScreen;
    LightsButton(*parts.bottomBar, *bottom.homeButton, {home.homeScreen, home.fridgeScreen, home.bookshelfScreen});

    // The bank tab group: the bottom bar's "Bank" button opens the invest screen first.
    const BankScreensScene::Parts bank = BankScreensScene::Build(kit, screens, context);
    mainUI.investScreen = bank.investScreen;
    mainUI.depositScreen = bank.depositScreen;
    LightsButton(*parts.bottomBar, *bottom.bankButton, {bank.investScreen, bank.depositScreen});

    // The tutorial's lock, texts and hand lie over the screens and bars, under the loading screen
    // and the popups.
    parts.tutorialTools = &TutorialScene::Build(kit, root);

    parts.loadingScreen = &LoadingScreenScene::Build(kit, root);

    PopupsStack& stack = PopupScenes::BuildStack(kit, root);
    parts.popupsStack = &stack;
    mainUI.settingsPopup = &PopupScenes::BuildSettings(kit, stack);
    mainUI.levelUpPopup = &PopupScenes::BuildLevelUp(kit, stack);
    mainUI.deathPopup = &PopupScenes::BuildDeath(kit, stack);
    parts.privacyPolicyPopup = &PopupScenes::BuildPrivacy(kit, stack);

    // The casino tab's screens, once the tab row, the bars' blockers and the popup stack exist.
    CasinoScreensScene::Context casinoContext{context};
    casinoContext.workButton = bottom.workButton->GetSceneObject().GetComponent<ScreenSelectionButton>();
    casinoContext.workTabSwitcher = work.tabRow;
    casinoContext.tabSwitcher = work.tabSwitcher;
    casinoContext.casinoTab = work.casinoTab;
    casinoContext.mainUI = &mainUI;
    casinoContext.popupsStack = &stack;
    const CasinoScreensScene::Parts casino = CasinoScreensScene::Build(kit, screens, casinoContext);
    mainUI.casinoScreen = casino.casinoScreen;
    mainUI.casinoBetScreen = casino.casinoBetScreen;
    mainUI.casinoBlackJackScreen = casino.casinoBlackJackScreen;
    mainUI.casinoBlackJackResultPopup = casino.resultPopup;

    // The developer tools lie above everything; the settings popup's hidden entry opens the panel.
    const DebugScene::Parts debug = DebugScene::Build(kit, root, topBar);
    mainUI.debugUI = debug.debugUI;
    mainUI.settingsPopup->debugUI = debug.debugUI;

    Engine::SpriteRegistry& sprites = Engine::SpriteRegistry::Shared();
    mainUI.fridgeIcon = sprites.Find(ThemeIcons::Fridge);
    mainUI.bookshelfIcon = sprites.Find(ThemeIcons::Books);
    mainUI.dumbbellIcon = sprites.Find(ThemeIcons::Barbell);
    mainUI.smallDumbbellIcon = sprites.Find(ThemeIcons::Dumbbell);
    mainUI.boxingBagIcon = sprites.Find(ThemeIcons::Glove);
    return parts;
}

} // namespace Quelt
