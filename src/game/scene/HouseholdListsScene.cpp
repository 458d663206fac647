/*
 * Builds the object trees of two list screens and hands the parts that change at run time to their
 * FridgeScreen and BookshelfScreen components. Both builders run the same course: an object
 * filling the screens' area, a header, a strip of buttons, a scrolling list with one template row
 * for the pool, an empty-state panel and last the hub references through Wire. Positions are plain
 * numbers for an area 540 wide, measured from the parent's top left. The links to the shop screens
 * are not set here; InterfaceScene::Build adds them to the finished screens.
 */
#include "game/scene/HouseholdListsScene.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/ScrollListScene.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/BookshelfScreen.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/FridgeScreen.hpp"

namespace Quelt {

namespace {

// Has to match the height InterfaceScene::Build gives the "Screens" object, since the list's
// height is worked out from this constant and not read from the parent's rectangle.
constexpr float AreaHeight = 960 - Theme::TopBarHeight - Theme::BottomBarHeight;
constexpr float HeaderHeight = 112.0f;
// The header panel starts at 12 and so ends at 124; adding 24 puts the toolbar at 136, the same
// gap of 12 that ListTop leaves below the toolbar.
constexpr float ToolbarTop = HeaderHeight + 24.0f;
constexpr float ListTop = ToolbarTop + Theme::ButtonHeight + 12.0f;
// The list is 516 wide, so 500 leaves 16 for its side padding. Both row builders place their
// contents against this width.
constexpr float RowWidth = 500.0f;

// The picture takes no touches, so a tap on it is left to whatever lies underneath.
Engine::InterfaceImage& EmojiImage(Engine::SceneObject& object, const char* emoji) {
    auto& image = object.AddComponent<Engine::InterfaceImage>();
    image.SetSprite(EmojiSprites::Get(emoji));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

struct Header {
    Engine::Button* closeButton = nullptr;
    Engine::RichTextLabel* subtitle = nullptr;
};

// The close button is placed from the right: 516 - 20 - 60 = 436, so it ends 20 short of the
// panel's edge. The subtitle's box ends at 112 + 310 = 422 and stays clear of it; widening either
// text box further would run it under the button.
Header BuildHeader(const SceneKit& kit, Engine::SceneObject& screen, const char* emoji, const char* title,
                   const char* subtitle) {
    Engine::SceneObject& panel = kit.Box("Header", screen, 12, 12, 516, HeaderHeight).GetSceneObject();
    kit.Panel(panel);
    Engine::SceneObject& badge = kit.Box("IconBack", panel, 20, 18, 76, 76).GetSceneObject();
    kit.Image(badge, Theme::Circle, Theme::Secondary.WithAlpha(0.14f));
    EmojiImage(kit.Fill("Icon", badge, 12).GetSceneObject(), emoji);
    kit.Label(kit.Box("Title", panel, 112, 18, 300, 40).GetSceneObject(), title, Theme::Title, Theme::Ink, true);
    Header header;
    header.subtitle = &kit.Label(kit.Box("Subtitle", panel, 112, 58, 310, 32).GetSceneObject(), subtitle,
                                 Theme::Caption + 1, Theme::InkSoft);
    header.closeButton =
        &kit.Haptic(kit.IconButton("Close", panel, 516 - 20 - 60, 26, 60, ThemeIcons::Close, Theme::SurfaceSunken));
    return header;
}

// Takes all the height left below the toolbar, less a margin of 4 at the bottom of the area.
ScrollListScene::Parts BuildList(const SceneKit& kit, Engine::SceneObject& screen) {
    return ScrollListScene::Build(kit, screen, 12, ListTop, 516, AreaHeight - ListTop - 4, {6, {8, 8, 4, 12}});
}

// The box picture is only a starting value; the image is returned so that the row's component can
// change it. The caller passes y because the rows differ in height: the book row is 20 taller, so
// its badge sits at 30 instead of 20 and keeps its place relative to the row's middle.
Engine::InterfaceImage& RowIcon(const SceneKit& kit, Engine::SceneObject& row, float y, Engine::Color back) {
    Engine::SceneObject& badge = kit.Box("IconBack", row, 18, y, 72, 72).GetSceneObject();
    kit.Image(badge, Theme::Circle, back);
    return EmojiImage(kit.Fill("Icon", badge, 12).GetSceneObject(), HomeTheme::EmptyBox);
}

// Centred by its numbers, 40 + 460 + 40 = 540, and laid over the list's area. Nothing here hides
// the panel or the list, so the panel is returned for the screen to hold.
Engine::SceneObject& EmptyState(const SceneKit& kit, Engine::SceneObject& screen, const char* emoji, const char* title,
                                const char* text) {
    Engine::SceneObject& panel = kit.Box("Empty", screen, 40, ListTop + 40, 460, 250).GetSceneObject();
    kit.Panel(panel, Theme::SurfaceSunken);
    EmojiImage(kit.Box("Icon", panel, 180, 26, 100, 100).GetSceneObject(), emoji);
    kit.Label(kit.Box("Title", panel, 0, 136, 460, 36).GetSceneObject(), title, Theme::Heading, Theme::Ink, true,
              Engine::HorizontalAlignment::Center);
    auto& body = kit.Label(kit.Box("Text", panel, 30, 174, 400, 56).GetSceneObject(), text, Theme::Caption + 1,
                           Theme::InkSoft, false, Engine::HorizontalAlignment::Center);
    body.SetWrapping(true);
    return panel;
}

// Builds the row the fridge's pool takes as its template, which is why the texts start out empty.
// The text column runs from 104 to 350 and the button from 360 to 484, leaving 16 at the right of
// the 500 wide row.
FridgeFoodItem& BuildFoodRow(const SceneKit& kit, Engine::SceneObject& content) {
    Engine::SceneObject& row = kit.ListRow("FoodRow", content, HomeTheme::ListRowHeight, RowWidth);
    auto& item = row.AddComponent<FridgeFoodItem>();
    item.icon = &RowIcon(kit, row, 20, Theme::Hunger.WithAlpha(0.16f));
    item.nameTextField =
        &kit.Label(kit.Box("Name", row, 104, 12, 246, 32).GetSceneObject(), "", Theme::Heading, Theme::Ink, true);
    item.descriptionTextField =
        &kit.Label(kit.Box("Description", row, 104, 44, 246, 28).GetSceneObject(), "", Theme::Caption, Theme::InkSoft);
    item.stockTextField =
        &kit.Label(kit.Box("Stock", row, 104, 74, 246, 26).GetSceneObject(), "", Theme::Caption, Theme::Ink, true);
    Engine::Button& eat = kit.Haptic(kit.CaptionButton("EatButton", row, 360, 26, 124, 60, Theme::Primary, "x1"));
    item.buyButton = &eat;
    // The label is found by its object name, so this string must stay the same as the name
    // CaptionButton gives its text child.
    item.buttonTextField = eat.GetSceneObject().Find("Caption")->GetComponent<Engine::RichTextLabel>();
    return item;
}

// Works like the food row but is 20 taller to make room for a description of several lines. The
// stock text moves out of the text column to sit under the button, which ends at 22 + 60 = 82,
// with the text starting at 88.
BookItem& BuildBookRow(const SceneKit& kit, Engine::SceneObject& content) {
    constexpr float height = HomeTheme::ListRowHeight + 20.0f;
    Engine::SceneObject& row = kit.ListRow("BookRow", content, height, RowWidth);
    auto& item = row.AddComponent<BookItem>();
    item.icon = &RowIcon(kit, row, 30, Theme::Secondary.WithAlpha(0.16f));
    item.nameTextField =
        &kit.Label(kit.Box("Name", row, 104, 10, 246, 32).GetSceneObject(), "", Theme::Heading, Theme::Ink, true);
    item.progressTextField = &kit.Label(kit.Box("Progress", row, 104, 42, 246, 24).GetSceneObject(), "", Theme::Caption,
                                        Theme::Accent, true);
    item.descriptionTextField =
        &kit.Label(kit.Box("Description", row, 104, 68, 246, 58).GetSceneObject(), "", Theme::Small, Theme::InkSoft);
    // A short description stays directly under the progress line instead of floating in the middle
    // of its 58 high box.
    item.descriptionTextField->SetVerticalAlignment(Engine::VerticalAlignment::Top);
    item.descriptionTextField->SetWrapping(true);
    item.buyButton = &kit.Haptic(kit.CaptionButton("ReadButton", row, 360, 22, 124, 60, Theme::Secondary, "Read"));
    item.stockTextField = &kit.Label(kit.Box("Stock", row, 360, 88, 124, 28).GetSceneObject(), "", Theme::Caption,
                                     Theme::Ink, true, Engine::HorizontalAlignment::Center);
    return item;
}

// The fridge and the bookshelf reach the hub's parts alike.
template <class Screen> void Wire(Screen& screen, const HouseholdListsScene::Context& context) {
    // The pointers are taken as they are at this moment. InterfaceScene::Build fills in
    // actionPerformUI only after the work screens are built, so a screen wired before that would
    // keep a null there.
    screen.mainScreensButtonsSwitcher = context.bottomBar;
    screen.screenSwitching = context.screenSwitching;
    screen.statusWarnings = context.statusWarnings;
    screen.actionPerformUI = context.actionPerformUI;
}

} // namespace

FridgeScreen& HouseholdListsScene::BuildFridge(const SceneKit& kit, Engine::SceneObject& screens,
                                               const Context& context) {
    Engine::SceneObject& object = kit.Fill("FridgeScreen", screens).GetSceneObject();
    auto& screen = object.AddComponent<FridgeScreen>();
    // The subtitle starts empty because it serves as the capacity text, which the screen receives
    // below.
    const Header header = BuildHeader(kit, object, HomeTheme::Fridge, "Fridge", "");
    screen.closeButton = header.closeButton;
    screen.fridgeCapacityText = header.subtitle;

    Engine::SceneObject& toolbar =
        kit.Box("Toolbar", object, 12, ToolbarTop, 516, Theme::ButtonHeight).GetSceneObject();
    // The strip is divided as 236 for the eat mode, a gap of 16 and 264 for the shop button, 516
    // in all. The mode button is inset by 4 in its pill: it ends at 128 + 104 = 232 of 236 and is
    // 8 lower than the strip.
    Engine::SceneObject& modeBack = kit.Box("EatModeBack", toolbar, 0, 0, 236, Theme::ButtonHeight).GetSceneObject();
    kit.Image(modeBack, Theme::Pill, Theme::Surface);
    kit.Label(kit.Box("Label", modeBack, 18, 0, 110, Theme::ButtonHeight).GetSceneObject(), "Eat per tap",
              Theme::Caption + 1, Theme::InkSoft, true);
    Engine::Button& mode = kit.Haptic(
        kit.CaptionButton("EatMode", modeBack, 128, 4, 104, Theme::ButtonHeight - 8, Theme::Secondary, "x1"));
    screen.toggleEatModeButton = &mode;
    screen.toggleEatModeButtonText = mode.GetSceneObject().Find("Caption")->GetComponent<Engine::RichTextLabel>();
    screen.goToShopButton = &kit.Haptic(kit.CaptionButton("GoToShop", toolbar, 252, 0, 264, Theme::ButtonHeight,
                                                          Theme::Primary, "<sprite name=\"IconShop\"> Buy food"));

    const ScrollListScene::Parts list = BuildList(kit, object);
    screen.scrollView = list.scrollView;
    // The template is built inside the list's content, so the list has to exist before the row.
    screen.fridgeItemsPool.SetInstanceTemplate(&BuildFoodRow(kit, *list.content));
    screen.fridgeEmptyInfo = &EmptyState(kit, object, HomeTheme::EmptyBox, "Your fridge is empty",
                                         "Buy food in the shop to keep your hunger and health up.");

    Wire(screen, context);
    return screen;
}

// Differs from the fridge in two ways: the subtitle is fixed text, so its label is not passed on,
// and with no eat mode to choose the shop button takes the whole strip.
BookshelfScreen& HouseholdListsScene::BuildBookshelf(const SceneKit& kit, Engine::SceneObject& screens,
                                                     const Context& context) {
    Engine::SceneObject& object = kit.Fill("BookshelfScreen", screens).GetSceneObject();
    auto& screen = object.AddComponent<BookshelfScreen>();
    const Header header =
        BuildHeader(kit, object, HomeTheme::Bookshelf, "Bookshelf", "Finish a book to grow your stats");
    screen.closeButton = header.closeButton;
    screen.goToShopButton = &kit.Haptic(kit.CaptionButton("GoToShop", object, 12, ToolbarTop, 516, Theme::ButtonHeight,
                                                          Theme::Primary, "<sprite name=\"IconShop\"> Buy books"));

    const ScrollListScene::Parts list = BuildList(kit, object);
    screen.bookItemsPool.SetInstanceTemplate(&BuildBookRow(kit, *list.content));
    screen.bookshelfEmptySection = &EmptyState(kit, object, HomeTheme::Bookshelf, "No books yet",
                                               "Buy a book in the shop, then read it here to learn.");

    Wire(screen, context);
    return screen;
}

} // namespace Quelt
