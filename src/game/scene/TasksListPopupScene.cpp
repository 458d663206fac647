/*
 * Builds the tasks popup: a dimmed background, a board with a title, a close button and two tabs,
 * and one panel for each tab. The daily panel has a timer, a fixed set of task rows and a claim
 * effect, while the life goals panel is made of static cards. Both panels take the same area of
 * the board, so the popup component receives both, along with the tab buttons, to show one at a
 * time. Texts that depend on the tasks are left empty here.
 */
#include "game/scene/TasksListPopupScene.hpp"

#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/BuyParticlesSpawner.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/TasksListPopupScreen.hpp"

namespace Quelt {

namespace {

constexpr float BoardWidth = 500.0f;
constexpr float BoardHeight = 640.0f;
// The board's width less 20 on each side, giving 460. Both panels and their rows use it, so their
// contents are placed within 0 to 460.
constexpr float Inner = BoardWidth - 40.0f;
constexpr float TabsTop = 78.0f;
constexpr float PanelTop = TabsTop + 70.0f;
// 640 - 148 - 20 = 472: the panel begins 14 below the tabs, which end at 134, and stops 20 above
// the board's lower edge.
constexpr float PanelHeight = BoardHeight - PanelTop - 20.0f;
// Fixes how many rows exist in the scene. Rows are not added later in this code, so a longer list
// of daily tasks needs a larger number and the height to hold it.
constexpr int DailyRows = 4;

// Adds the image by hand because its sprite comes from EmojiSprites and not from the theme. It
// takes no presses, so one that lands on the icon goes to whatever lies behind it.
Engine::InterfaceImage& EmojiImage(Engine::SceneObject& object, const char* emoji) {
    auto& image = object.AddComponent<Engine::InterfaceImage>();
    image.SetSprite(EmojiSprites::Get(emoji));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// Both tabs start with the outlined sprite, so neither looks selected until the popup puts
// selectedButtonSprite on one.
Engine::Button& Tab(const SceneKit& kit, Engine::SceneObject& board, const char* name, const char* caption, float x) {
    Engine::SceneObject& object = kit.Box(name, board, x, TabsTop, 220, 56).GetSceneObject();
    auto& button = kit.FaceButton(object, kit.Image(object, Theme::ButtonOutline, Theme::Accent, true));
    kit.Label(kit.Fill("Caption", object).GetSceneObject(), caption, Theme::Body, Theme::Ink, true,
              Engine::HorizontalAlignment::Center);
    return button;
}

TaskItem& TaskRow(const SceneKit& kit, Engine::SceneObject& rows, int index) {
    const float height = HomeTheme::TaskRowHeight;
    Engine::SceneObject& row = kit.Box("Task" + std::to_string(index), rows, 0, 0, Inner, height).GetSceneObject();
    // Minimum and preferred height are equal, so the layout group has no room to squeeze the row.
    // The item keeps the element and can change the row's height through it.
    auto& element = row.AddComponent<Engine::LayoutElement>();
    element.SetMinHeight(height);
    element.SetPreferredHeight(height);
    element.SetLayoutPriority(1);
    auto& item = row.AddComponent<TaskItem>();
    item.layoutElement = &element;

    // The layout group decides where the row stands, so the visible card hangs one level lower; it
    // can be moved or scaled through item.content without the group putting it back.
    auto& content = kit.Fill("Content", row);
    item.content = &content;
    Engine::SceneObject& card = content.GetSceneObject();
    kit.Image(card, Theme::Plain, Theme::SurfaceSunken);
    item.descriptionText = &kit.Label(kit.Box("Description", card, 16, 8, 300, 46).GetSceneObject(), "",
                                      Theme::Caption + 2, Theme::Ink, true);
    item.descriptionText->SetWrapping(true);
    item.rewardText =
        &kit.Label(kit.Box("Reward", card, 16, 54, 220, 24).GetSceneObject(), "", Theme::Caption, Theme::Money, true);
    // Stacks under the other texts: the description takes 8 to 54, the reward 54 to 78 and this
    // bar 80 to 92. All start at 16 and end before the claim button at 328.
    Engine::SceneObject& track = kit.Box("Progress", card, 16, 80, 296, 12).GetSceneObject();
    kit.Image(track, Theme::Bar, Theme::Track);
    item.progressBarFill = &kit.Image(kit.Fill("Fill", track).GetSceneObject(), Theme::Bar, Theme::Accent);

    Engine::Button& claim = kit.Haptic(kit.CaptionButton("Claim", card, 328, 20, 116, 60, Theme::Primary, "Claim"));
    item.button = &claim;
    // Has exactly the claim button's place and size and is made after it, so while active it hides
    // the button and takes its presses. Change both rectangles together.
    Engine::SceneObject& locked = kit.Box("Locked", card, 328, 20, 116, 60).GetSceneObject();
    kit.Image(locked, Theme::Plain, Theme::Track, true);
    EmojiImage(kit.Box("Icon", locked, 14, 14, 30, 30).GetSceneObject(), HomeTheme::Lock);
    kit.Label(kit.Box("Text", locked, 46, 0, 64, 60).GetSceneObject(), "Locked", Theme::Caption, Theme::InkSoft, true);
    item.lockedOverlay = &locked;
    return item;
}

TasksListDailyTasks& BuildDaily(const SceneKit& kit, Engine::SceneObject& board) {
    Engine::SceneObject& object = kit.Box("DailyTasks", board, 20, PanelTop, Inner, PanelHeight).GetSceneObject();
    auto& daily = object.AddComponent<TasksListDailyTasks>();
    // 80 free on each side centres the 300 wide pill in the panel. It ends at 34, which leaves 10
    // before the rows at 44.
    Engine::SceneObject& timer = kit.Box("Timer", object, 80, 0, Inner - 160, 34).GetSceneObject();
    kit.Image(timer, Theme::Pill, Theme::Accent.WithAlpha(0.14f));
    daily.timerText = &kit.Label(kit.Fill("Text", timer).GetSceneObject(), "", Theme::Caption + 1, Theme::Ink, true,
                                 Engine::HorizontalAlignment::Center);

    Engine::SceneObject& rows = kit.Box("Rows", object, 0, 44, Inner, PanelHeight - 44).GetSceneObject();
    auto& group = rows.AddComponent<Engine::VerticalLayoutGroup>();
    group.SetSpacing(8);
    // Rows keep their own height and gather at one end; otherwise they would be spread over the
    // 428 units of the box.
    group.Settings().childForceExpandHeight = false;
    for (int i = 0; i < DailyRows; ++i) {
        // The order of the list is the order on screen, with the first row on top.
        daily.taskItems.emplace_back(&TaskRow(kit, rows, i));
    }

    Engine::ParticleSettings gems;
    gems.duration = 0.4f;
    // With no steady rate, each play gives just the one burst of 18 gems.
    gems.rateOverTime = 0.0f;
    gems.bursts = {{0.0f, 18}};
    gems.lifetime = {0.5f, 0.9f};
    gems.speed = {180.0f, 340.0f};
    gems.size = {18.0f, 28.0f};
    gems.gravity = 500.0f;
    gems.sprite = Engine::SpriteRegistry::Shared().Find("LifeCrystal");
    gems.colorOverLifeEnd = Engine::Color::White().WithAlpha(0.0f);
    gems.playOnAwake = false;
    // A child of the panel and not of the rows box, as the layout group there would place it like
    // another row. It is centred across the panel, at 460 / 2 = 230.
    Engine::SceneObject& burst = kit.Centered("ClaimParticles", object, Inner * 0.5f, 100, 10, 10).GetSceneObject();
    auto& spawner = burst.AddComponent<BuyParticlesSpawner>();
    spawner.particleSystem = &burst.AddComponent<Engine::ParticleSystem>(gems);
    daily.claimParticlesSpawner = &spawner;
    return daily;
}

// The component gets no references to the cards: their titles and the "Coming soon" state are
// fixed here, so there is nothing for it to update.
TasksListLifeGoals& BuildLifeGoals(const SceneKit& kit, Engine::SceneObject& board) {
    Engine::SceneObject& object = kit.Box("LifeGoals", board, 20, PanelTop, Inner, PanelHeight).GetSceneObject();
    auto& goals = object.AddComponent<TasksListLifeGoals>();
    auto& intro = kit.Label(kit.Box("Intro", object, 10, 0, Inner - 20, 56).GetSceneObject(),
                            "Dream big! Your life goals will open up as you grow.", Theme::Caption + 1, Theme::InkSoft,
                            false, Engine::HorizontalAlignment::Center);
    intro.SetWrapping(true);
    struct Goal {
        const char* emoji;
        const char* title;
    };
    const Goal list[] = {{HomeTheme::House, "Own a house"},
                         {HomeTheme::Briefcase, "Run a business empire"},
                         {HomeTheme::Island, "Retire on an island"}};
    // Leaves 12 below the intro, which is 56 high. Cards are 96 high and step by 108, so they
    // start at 68, 176 and 284; the last ends at 380, within the panel's 472. A fourth would reach
    // 488 and no longer fit.
    float y = 68.0f;
    for (const Goal& goal : list) {
        Engine::SceneObject& card = kit.Box("Goal", object, 0, y, Inner, 96).GetSceneObject();
        kit.Image(card, Theme::Plain, Theme::SurfaceSunken);
        EmojiImage(kit.Box("Icon", card, 18, 18, 60, 60).GetSceneObject(), goal.emoji);
        kit.Label(kit.Box("Title", card, 94, 14, 280, 34).GetSceneObject(), goal.title, Theme::Heading, Theme::Ink,
                  true);
        kit.Label(kit.Box("State", card, 94, 50, 280, 28).GetSceneObject(), "Coming soon", Theme::Caption,
                  Theme::InkSoft);
        EmojiImage(kit.Box("Lock", card, Inner - 58, 30, 36, 36).GetSceneObject(), HomeTheme::Lock);
        y += 108.0f;
    }
    return goals;
}

} // namespace

TasksListPopupScreen& TasksListPopupScene::Build(const SceneKit& kit, Engine::SceneObject& layer) {
    Engine::SceneObject& object = kit.Fill("TasksListPopup", layer).GetSceneObject();
    auto& popup = object.AddComponent<TasksListPopupScreen>();

    // Made before the board so that it lies behind it. It fills the whole popup and has its own
    // fade, separate from the board's entrance.
    Engine::SceneObject& background = kit.Fill("Background", object).GetSceneObject();
    auto& scrim = background.AddComponent<Engine::InterfaceImage>();
    scrim.SetColor(Theme::Scrim);
    popup.backgroundEntryAnimation = &kit.FadeEntrance(background);

    // Centred in the height left between the top and bottom bars, not in the full 960. The rect
    // itself is kept because PanelEntrance needs it to animate the board.
    auto& boardRect = kit.Centered("Board", object, 270, (960 - Theme::TopBarHeight - Theme::BottomBarHeight) * 0.5f,
                                   BoardWidth, BoardHeight);
    Engine::SceneObject& board = boardRect.GetSceneObject();
    kit.Panel(board);
    popup.board = &board;
    popup.boardEntryAnimation = &kit.PanelEntrance(object, boardRect);

    kit.Label(kit.Box("Title", board, 0, 18, BoardWidth, 44).GetSceneObject(), "Tasks", Theme::Title, Theme::Ink, true,
              Engine::HorizontalAlignment::Center);
    Engine::Button& close =
        kit.Haptic(kit.IconButton("Close", board, BoardWidth - 70, 14, 56, ThemeIcons::Close, Theme::SurfaceSunken));
    popup.closeButton = &close;
    popup.dailyTasksButton = &Tab(kit, board, "DailyTab", "Daily", 24);
    // Mirrors the daily tab: 500 - 24 - 220 = 256, so both tabs stand 24 from the board's edges
    // with 12 between them.
    popup.lifeGoalsTasksButton = &Tab(kit, board, "LifeGoalsTab", "Life goals", BoardWidth - 24 - 220);
    popup.selectedButtonSprite = Engine::SpriteRegistry::Shared().Find(Theme::Pill);

    // Neither panel is hidden here, so the popup has to choose one before it is shown or their
    // contents would overlap.
    popup.dailyTasks = &BuildDaily(kit, board);
    popup.lifeGoals = &BuildLifeGoals(kit, board);
    return popup;
}

} // namespace Quelt
