/*
 * Assembles the bar at the top of the canvas and wires its parts into the components that drive
 * it. Build lays out a panel, then places the avatar, the money field, two icon buttons and three
 * vitals inside it, storing pointers to the pieces in MainOverlayTopBar. Each piece is a scene
 * object with components, and the builders only create and connect them; the values shown at first
 * are placeholders. BuildAvatar is public because the work screen's job card uses the same avatar
 * at a larger size.
 */
#include "game/scene/TopBarScene.hpp"

#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/MainOverlayTopBar.hpp"

#include <string>

namespace Quelt {

namespace {

// What sets one vital apart from the others. The colour is used twice: in full for the fill, and
// at 0.4 opacity for the change indicator.
struct VitalLook {
    const char* name;
    const char* icon;
    Engine::Color color;
};

// Both status components sit on the same object: StatusBar holds the two fills, while
// MainOverlayStatusBar holds the text, the warning and a pointer to that StatusBar. With a width
// of 154 the track runs from 16 to 154, and the fills get the 122 units left after their own
// offset of 16.
MainOverlayStatusBar& BuildVital(const SceneKit& kit, Engine::SceneObject& parent, const VitalLook& look, float x,
                                 float y, float width) {
    Engine::SceneObject& object = kit.Box(look.name, parent, x, y, width, 36).GetSceneObject();
    auto& vital = object.AddComponent<MainOverlayStatusBar>();
    auto& bar = object.AddComponent<StatusBar>();
    vital.statusBar = &bar;

    Engine::SceneObject& track = kit.Box("Track", object, 16, 7, width - 16, 24).GetSceneObject();
    kit.Image(track, Theme::Bar, Theme::Track);
    // The fills start where the icon ends, so a low value still shows.
    auto& area = kit.Fill("FillArea", track);
    area.SetOffsetMin({16, 0});
    // Created before the main fill, so it lies beneath it and shows only where it reaches further.
    auto& change = kit.Fill("Change", area.GetSceneObject());
    bar.changeIndicatorFill = &kit.Image(change.GetSceneObject(), Theme::Bar, look.color.WithAlpha(0.4f));
    auto& fill = kit.Fill("Fill", area.GetSceneObject());
    bar.fill = &kit.Image(fill.GetSceneObject(), Theme::Bar, look.color);
    auto& value = kit.Fill("Value", track);
    // Within the track, 20 is where the 36-unit icon ends, as the track itself starts at 16; the
    // number is thus centred in the part the icon leaves free.
    value.SetOffsetMin({20, 0});
    vital.valueTextField =
        &kit.Label(value.GetSceneObject(), "0/0", Theme::Small, Theme::Ink, true, Engine::HorizontalAlignment::Center);

    // Added after the track so that it covers the track's left end.
    kit.Icon("Icon", object, 0, 0, 36, look.icon);
    auto& warning = kit.Centered("Warning", object, width - 12, 2, 24, 24);
    vital.statusWarning = &warning.GetSceneObject().AddComponent<StatusWarning>();
    kit.Image(warning.GetSceneObject(), ThemeIcons::Alert);
    return vital;
}

} // namespace

// Everything scales with size, so one builder serves both the 84-unit avatar here and the 108-unit
// one on the job card. At 84 the disc is inset by about 10, the picture by about 20, and the level
// badge is 33.6 wide with text of 16.8.
MainOverlayAvatar& TopBarScene::BuildAvatar(const SceneKit& kit, Engine::SceneObject& parent, float x, float y,
                                            float size) {
    Engine::SceneObject& object = kit.Box("Avatar", parent, x, y, size, size).GetSceneObject();
    auto& avatar = object.AddComponent<MainOverlayAvatar>();
    kit.Image(object, Theme::Ring, Theme::Track, true);
    auto& ring = kit.Fill("Progress", object);
    // The same ring sprite as the track beneath, revealed as a radial sweep. It starts at 0, so
    // only the pale track shows until progress is set.
    auto& progress = kit.Image(ring.GetSceneObject(), Theme::Ring, Theme::Accent);
    progress.SetType(Engine::ImageType::Filled);
    progress.SetFillMethod(Engine::FillMethod::Radial360);
    progress.SetFillAmount(0.0f);
    avatar.progressImage = &progress;
    kit.Image(kit.Fill("Back", object, size * 0.12f).GetSceneObject(), Theme::Circle, Theme::AvatarBack);
    avatar.avatarImage = &kit.Image(kit.Fill("Picture", object, size * 0.24f).GetSceneObject(), ThemeIcons::Person);
    auto& button = object.AddComponent<Engine::Button>();
    avatar.button = &button;

    const float badge = size * 0.4f;
    auto& level = kit.Centered("Level", object, size * 0.84f, size * 0.84f, badge, badge);
    kit.Image(level.GetSceneObject(), Theme::Badge, Theme::Accent);
    avatar.levelTextField = &kit.Label(kit.Fill("Text", level.GetSceneObject()).GetSceneObject(), "1", badge * 0.5f,
                                       Theme::OnAccent, true, Engine::HorizontalAlignment::Center);
    return avatar;
}

MainOverlayTopBar& TopBarScene::Build(const SceneKit& kit, Engine::SceneObject& root) {
    Engine::SceneObject& object = kit.Box("TopBar", root, 0, 0, 540, Theme::TopBarHeight).GetSceneObject();
    auto& topBar = object.AddComponent<MainOverlayTopBar>();
    // The panel is 516 wide with 12 on either side of the 540-unit canvas. Child positions below
    // are relative to the panel, not to the canvas.
    Engine::SceneObject& panel = kit.Box("Panel", object, 12, 10, 516, Theme::TopBarHeight - 14).GetSceneObject();
    kit.Panel(panel);

    topBar.avatar = &BuildAvatar(kit, panel, 14, 10, 84);

    Engine::SceneObject& money = kit.Box("Money", panel, 110, 18, 246, 50).GetSceneObject();
    kit.Image(money, Theme::Pill, Theme::SurfaceSunken);
    kit.Icon("Icon", money, 8, 7, 36, "Money");
    topBar.moneyTextField = &kit.Label(kit.Box("Amount", money, 50, 0, 188, 50).GetSceneObject(), "$0",
                                       Theme::Heading + 2, Theme::Money, true);

    kit.IconButton("Achievements", panel, 370, 15, 56, ThemeIcons::Trophy, Theme::SurfaceSunken);
    topBar.settingsBtn = &kit.IconButton("Settings", panel, 440, 15, 56, ThemeIcons::Settings, Theme::SurfaceSunken);

    // The order here must match the assignments to healthBar, energyBar and hungerBar below, which
    // go by index.
    const VitalLook vitals[] = {{"Health", ThemeIcons::Heart, Theme::Health},
                                {"Energy", ThemeIcons::Bolt, Theme::Energy},
                                {"Hunger", ThemeIcons::Food, Theme::Hunger}};
    const float width = 154.0f;
    MainOverlayStatusBar* bars[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The step is 154 + 12 = 166, so the vitals start at 16, 182 and 348, and the last ends at
        // 502, inside the 516-unit panel. A wider bar or a fourth one would need a new layout.
        bars[i] = &BuildVital(kit, panel, vitals[i], 16.0f + static_cast<float>(i) * (width + 12.0f), 104, width);
    }
    topBar.healthBar = bars[0];
    topBar.energyBar = bars[1];
    topBar.hungerBar = bars[2];
    return topBar;
}

} // namespace Quelt
