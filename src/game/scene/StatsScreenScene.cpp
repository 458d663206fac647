/*
 * Builds the statistics screen as a fixed stack of sections and returns its StatsScreen component.
 * Small helpers make the repeated pieces; Build places them from top to bottom and stores the
 * labels, bars and buttons that will change in the component. Values start empty or at zero, since
 * nothing here reads game state. From the profile card down, the sections have absolute positions
 * with gaps of 10, so making one taller means moving those below it.
 */
#include "game/scene/StatsScreenScene.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/Theme.hpp"
#include "game/scene/TopBarScene.hpp"
#include "game/ui/StatsScreen.hpp"

namespace Quelt {

namespace {

using Look = ThemeBusinessStats;

// Starts 12 from the left and is 516 wide, so 12 also remain on the right of a 540 wide screen.
// Children are placed relative to the card, so moving it takes them along.
Engine::SceneObject& Card(const SceneKit& kit, Engine::SceneObject& parent, const char* name, float y, float height) {
    Engine::SceneObject& card = kit.Box(name, parent, 12, y, 516, height).GetSceneObject();
    kit.Panel(card);
    return card;
}

// A sunken tile with an icon, a caption and a value; the value's label returned.
Engine::RichTextLabel& Tile(const SceneKit& kit, Engine::SceneObject& parent, const char* name, float x,
                            const char* icon, const char* caption, Engine::Color valueColor) {
    // Two tiles fill the strip made in Build: one at 0 and one at 263, as 253 + 10 + 253 = 516.
    Engine::SceneObject& tile = kit.Box(name, parent, x, 0, 253, 72).GetSceneObject();
    kit.Panel(tile);
    kit.Icon("Icon", tile, 14, 16, 40, icon);
    kit.Text("Caption", tile, 64, 10, 180, 20, caption, Theme::Small, Theme::InkSoft);
    return kit.Text("Value", tile, 64, 28, 180, 34, "", Theme::Heading, valueColor, true);
}

// Puts two components on one object: StatusBar gets the two fills, while StatsScreenStatusBar gets
// the number and a pointer to that bar. Returning the outer one is therefore enough for the caller
// to reach both.
StatsScreenStatusBar& Vital(const SceneKit& kit, Engine::SceneObject& parent, const char* name, float y,
                            const char* icon, Engine::Color color) {
    Engine::SceneObject& object = kit.Box(name, parent, 16, y, 484, 30).GetSceneObject();
    auto& vital = object.AddComponent<StatsScreenStatusBar>();
    auto& bar = object.AddComponent<StatusBar>();
    vital.statusBar = &bar;
    kit.Icon("Icon", object, 0, 0, 30, icon);
    Engine::SceneObject& track = kit.Box("Track", object, 42, 3, 442, 24).GetSceneObject();
    kit.Image(track, Theme::Bar, Theme::Track);
    // The order of creation is the stacking order: the change indicator lies behind the solid
    // fill, and the number made last stays readable over both.
    auto& change = kit.Fill("Change", track);
    // The bar's own colour at 40% opacity, so a change shows as a paler stretch where it reaches
    // beyond the solid fill.
    bar.changeIndicatorFill = &kit.Image(change.GetSceneObject(), Theme::Bar, color.WithAlpha(0.4f));
    auto& fill = kit.Fill("Fill", track);
    bar.fill = &kit.Image(fill.GetSceneObject(), Theme::Bar, color);
    vital.valueTextField = &kit.Label(kit.Fill("Value", track).GetSceneObject(), "0/0", Theme::Caption, Theme::Ink,
                                      true, Engine::HorizontalAlignment::Center);
    return vital;
}

// The fixed strings of one stat tile. The id is for the code and the name for the player, which is
// why they differ in case.
struct StatLook {
    const char* id;
    const char* name;
    const char* sprite;
};

void StatTile(const SceneKit& kit, Engine::SceneObject& layout, const StatLook& look, float x) {
    Engine::SceneObject& tile = kit.Box(look.id, layout, x, 0, 96, 98).GetSceneObject();
    kit.Image(tile, Theme::Plain, Theme::SurfaceSunken);
    auto& ui = tile.AddComponent<CharacterStatUI>();
    // The tile's only tie to a stat; the name and the sprite are just for show. The same id also
    // names the tile's object.
    ui.statId = look.id;
    ui.icon = &kit.Icon("Icon", tile, 30, 6, 36, look.sprite);
    ui.nameTextField = &kit.Text("Name", tile, 0, 44, 96, 20, look.name, Theme::Small, Theme::InkSoft, false,
                                 Engine::HorizontalAlignment::Center);
    ui.valueTextField = &kit.Text("Value", tile, 0, 62, 96, 32, "0", Theme::Title, Theme::Ink, true,
                                  Engine::HorizontalAlignment::Center);
}

} // namespace

StatsScreen& StatsScreenScene::Build(const SceneKit& kit, Engine::SceneObject& screens, const Context& context) {
    Engine::SceneObject& object = kit.Fill("StatsScreen", screens).GetSceneObject();
    // Opaque, as it zooms in over the screen it came from.
    kit.Image(object, Theme::Background, Engine::Color::White(), true).SetPreserveAspect(false);
    // Shares its object with the background image, which is stretched without keeping its aspect
    // so that no edge stays uncovered.
    auto& screen = object.AddComponent<StatsScreen>();

    kit.Text("Title", object, 70, 6, 400, 50, "Statistics", Theme::Title, Theme::Ink, true,
             Engine::HorizontalAlignment::Center);
    screen.closeButton = &kit.Haptic(kit.IconButton("Close", object, 476, 6, 52, ThemeIcons::Close, Theme::Surface));

    Engine::SceneObject& profile = Card(kit, object, "Profile", 60, 140);
    // Uses the top bar's avatar builder, so both portraits are put together the same way; only the
    // place and the size of 108 are chosen here.
    screen.avatar = &TopBarScene::BuildAvatar(kit, profile, 20, 16, 108);
    kit.Text("JobCaption", profile, 146, 14, 350, 18, "Job", Theme::Small, Theme::InkSoft);
    screen.jobValueTextField = &kit.Text("Job", profile, 146, 32, 350, 32, "", Theme::Heading, Theme::Ink, true);
    // The second caption and value repeat the first pair 58 lower, so a change to one pair's
    // spacing belongs in the other too.
    kit.Text("EducationCaption", profile, 146, 72, 350, 18, "Education", Theme::Small, Theme::InkSoft);
    screen.educationValueTextField =
        &kit.Text("Education", profile, 146, 90, 350, 32, "", Theme::Heading, Theme::Ink, true);

    Engine::SceneObject& tiles = kit.Box("Tiles", object, 12, 210, 516, 72).GetSceneObject();
    screen.netWorthValueTextField = &Tile(kit, tiles, "NetWorth", 0, Look::Chart, "Net worth", Theme::Money);
    screen.timePlayedValueTextField = &Tile(kit, tiles, "TimePlayed", 263, Look::Clock, "Time played", Theme::Ink);

    Engine::SceneObject& prestige = Card(kit, object, "Prestige", 292, 112);
    kit.Icon("Icon", prestige, 20, 26, 56, "LifeCrystal");
    kit.Text("Caption", prestige, 90, 14, 200, 20, "Income multiplier", Theme::Small, Theme::InkSoft);
    screen.multiplierValueTextField =
        &kit.Text("Multiplier", prestige, 90, 32, 200, 42, "", Theme::Display, Look::Prestige, true);
    screen.lifeGemsTextField = &kit.Text("LifeGems", prestige, 90, 74, 200, 26, "", Theme::Body, Theme::Ink, true);
    // Assembled by hand because it carries two lines of text. The title is fixed, so only the cost
    // label is stored in the screen.
    Engine::SceneObject& upgrade = kit.Box("PrestigeUpgrade", prestige, 310, 18, 190, 76).GetSceneObject();
    // The image is created first, as an argument, because FaceButton needs it as the face of the
    // button.
    auto& button = kit.FaceButton(upgrade, kit.Image(upgrade, Theme::Button, Look::Prestige, true));
    kit.Text("Caption", upgrade, 0, 6, 190, 30, "Prestige", Theme::Heading, Theme::OnAccent, true,
             Engine::HorizontalAlignment::Center);
    screen.multiplierUpgradeCostText = &kit.Text("Cost", upgrade, 0, 36, 190, 28, "", Theme::Body, Theme::OnAccent,
                                                 true, Engine::HorizontalAlignment::Center);
    screen.prestigeUpgradeButton = &button;

    Engine::SceneObject& vitals = Card(kit, object, "Vitals", 414, 134);
    kit.Text("Caption", vitals, 16, 6, 300, 20, "Vitals", Theme::Small, Theme::InkSoft);
    // The three rows are 30 high and step by 30, so they touch; the gap of 6 seen between bars
    // comes from the 3 left free above and below each 24 high track.
    screen.healthBar = &Vital(kit, vitals, "Health", 26, ThemeIcons::Heart, Theme::Health);
    screen.energyBar = &Vital(kit, vitals, "Energy", 56, ThemeIcons::Bolt, Theme::Energy);
    screen.hungerBar = &Vital(kit, vitals, "Hunger", 86, ThemeIcons::Food, Theme::Hunger);

    Engine::SceneObject& stats = kit.Box("Stats", object, 12, 558, 516, 120).GetSceneObject();
    kit.Panel(stats);
    Engine::SceneObject& layout = kit.Box("Layout", stats, 10, 8, 496, 90).GetSceneObject();
    // The order here is the order of the tiles from left to right.
    const StatLook looks[] = {{"vitality", "Vitality", "Vitality"},
                              {"stamina", "Stamina", "Stamina"},
                              {"resilience", "Resilience", "Resilience"},
                              {"intelligence", "Intelligence", "Intelligence"},
                              {"charisma", "Charisma", "Charisma"}};
    for (int i = 0; i < 5; ++i) {
        // Steps of 100 with tiles 96 wide leave gaps of 4. The fifth tile runs from 400 to 496,
        // exactly the layout's width, so a sixth stat would need narrower tiles.
        StatTile(kit, layout, looks[i], static_cast<float>(i) * 100.0f);
    }
    // Only the parent is handed over, not the five CharacterStatUI components, so the tiles have
    // to stay under this object to be found from it.
    screen.characterStatsLayout = &layout;

    // Links to parts outside this screen, which come from the context because they are not built
    // here.
    screen.mainScreenButtonsSwitcher = context.bottomBar;
    screen.statusWarnings = context.statusWarnings;
    screen.screenSwitching = context.screenSwitching;
    return screen;
}

} // namespace Quelt
