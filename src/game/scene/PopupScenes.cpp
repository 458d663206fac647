/*
 * Builds the popup stack and four popups that live under it. BuildStack comes first, since the
 * other builders need its stack as parent and store it in their popup. Each of them gets a
 * full-screen object and a centred panel from MakePopup, fills the panel from top to bottom and
 * hands the popup component the buttons, texts and sections it works with. What the buttons do is
 * not set up here.
 */
#include "game/scene/PopupScenes.hpp"

#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/Theme.hpp"
#include "game/scene/TopBarScene.hpp"
#include "game/ui/DeathPopup.hpp"
#include "game/ui/LevelUpPopup.hpp"
#include "game/ui/PrivacyPolicyPopup.hpp"
#include "game/ui/RegularToggleHaptic.hpp"
#include "game/ui/SettingsPopup.hpp"

#include <string>

namespace Quelt {

namespace {

constexpr float PanelWidth = 460.0f;
// The width between side margins of 28, so 460 - 56 = 404. Contents placed at x 28 with this width
// are centred in the panel.
constexpr float Inner = PanelWidth - 56.0f;

// The popup's full-screen object and its centred panel; the panel is what the entrance animates.
template <class TPopup>
TPopup& MakePopup(const SceneKit& kit, PopupsStack& stack, const char* name, float height,
                  Engine::SceneObject*& panel) {
    // The popup component sits on this full-screen object, while the caller's contents belong in
    // the panel, returned through the reference. TPopup has to offer popupsStack and
    // entryAnimation.
    Engine::SceneObject& object = kit.Fill(name, stack.GetSceneObject()).GetSceneObject();
    auto& panelRect = kit.Centered("Panel", object, 270, 480, PanelWidth, height);
    panel = &panelRect.GetSceneObject();
    kit.Panel(*panel);
    auto& popup = object.AddComponent<TPopup>();
    popup.popupsStack = &stack;
    popup.entryAnimation = &kit.PanelEntrance(object, panelRect);
    return popup;
}

Engine::RichTextLabel& Title(const SceneKit& kit, Engine::SceneObject& panel, float y, std::string_view text,
                             Engine::Color color = Theme::Ink) {
    return kit.Label(kit.Box("Title", panel, 0, y, PanelWidth, 44).GetSceneObject(), text, Theme::Title, color, true,
                     Engine::HorizontalAlignment::Center);
}

// Wraps within the inner width, but the box keeps the height it is given, so a longer text needs a
// larger height and everything below it moved by hand.
Engine::RichTextLabel& Paragraph(const SceneKit& kit, Engine::SceneObject& panel, const char* name, float y,
                                 float height, std::string_view text, Engine::Color color = Theme::InkSoft) {
    auto& label = kit.Label(kit.Box(name, panel, 28, y, Inner, height).GetSceneObject(), text, Theme::Body, color,
                            false, Engine::HorizontalAlignment::Center);
    label.SetWrapping(true);
    return label;
}

} // namespace

// The background is made before any popup, so it is the stack's first child and the popups come
// after it, above the scrim. It has a fade of its own, separate from each panel's entrance.
PopupsStack& PopupScenes::BuildStack(const SceneKit& kit, Engine::SceneObject& root) {
    Engine::SceneObject& object = kit.Fill("Popups", root).GetSceneObject();
    auto& stack = object.AddComponent<PopupsStack>();
    Engine::SceneObject& background = kit.Fill("Background", object).GetSceneObject();
    // Plain colour: no sprite. It takes the taps meant for what lies below while shown.
    auto& scrim = background.AddComponent<Engine::InterfaceImage>();
    scrim.SetColor(Theme::Scrim);
    stack.popupsBackgroundAnimation = &kit.FadeEntrance(background);
    return stack;
}

SettingsPopup& PopupScenes::BuildSettings(const SceneKit& kit, PopupsStack& stack) {
    Engine::SceneObject* panel = nullptr;
    auto& popup = MakePopup<SettingsPopup>(kit, stack, "SettingsPopup", 330, panel);
    auto& title = Title(kit, *panel, 24, "Settings");
    title.SetRaycastTarget(true); // held for the hidden debug entry
    popup.title = &title.GetSceneObject();
    popup.closeButton = &kit.CloseButton(*panel, PanelWidth);

    Engine::SceneObject& row = kit.Box("Haptics", *panel, 28, 96, Inner, 76).GetSceneObject();
    kit.Image(row, Theme::Plain, Theme::SurfaceSunken);
    kit.Icon("Icon", row, 16, 18, 40, ThemeIcons::Vibration);
    kit.Label(kit.Box("Label", row, 70, 0, 200, 76).GetSceneObject(), "Vibration", Theme::Heading, Theme::Ink, true);
    // Placed from the right: 404 - 96 = 308, and with a width of 76 the switch ends 20 short of
    // the row's edge.
    Engine::SceneObject& switchObject = kit.Box("Toggle", row, Inner - 96, 18, 76, 42).GetSceneObject();
    auto& off = kit.Image(switchObject, Theme::SwitchOff, Engine::Color::White(), true);
    off.SetPreserveAspect(false);
    auto& toggle = switchObject.AddComponent<Engine::Toggle>();
    // The off picture stays in place as the part that takes touches; the on picture covers it
    // completely and is the check graphic, so the toggle's state decides which of the two is seen.
    toggle.SetTargetGraphic(&off);
    auto& on = kit.Image(kit.Fill("On", switchObject).GetSceneObject(), Theme::SwitchOn);
    on.SetPreserveAspect(false);
    toggle.SetCheckGraphic(&on);
    // Gives the switch its starting state without raising the change event, so building the popup
    // does not count as the player flipping it.
    toggle.SetIsOnWithoutNotify(true);
    switchObject.AddComponent<RegularToggleHaptic>();
    popup.hapticsToggle = &toggle;

    popup.privacyPolicyButton =
        &kit.Haptic(kit.CaptionButton("PrivacyPolicy", *panel, 28, 196, Inner, Theme::ButtonHeight, Theme::Secondary,
                                      "<sprite name=\"IconShield\"> Privacy Policy"));
    // The hidden debug entry mirrors the close button once the title has been held long enough.
    auto& debug = kit.Haptic(kit.IconButton("Debug", *panel, 14, 14, 50, ThemeIcons::Wrench, Theme::SurfaceSunken));
    // The popup gets the whole object here and not the button component, so it can show or hide
    // the entry as one.
    popup.debugButton = &debug.GetSceneObject();
    // The two escaped bytes are the UTF-8 form of a middle dot. The space after them matters: a
    // hex escape takes in every hex digit that follows it directly.
    kit.Label(kit.Box("Footer", *panel, 0, 278, PanelWidth, 30).GetSceneObject(), "Brindlewood  \xC2\xB7  v1.0",
              Theme::Caption, Theme::InkSoft, false, Engine::HorizontalAlignment::Center);
    return popup;
}

LevelUpPopup& PopupScenes::BuildLevelUp(const SceneKit& kit, PopupsStack& stack) {
    Engine::SceneObject* panel = nullptr;
    auto& popup = MakePopup<LevelUpPopup>(kit, stack, "LevelUpPopup", 540, panel);
    // Inside the panel's visible edge (its rectangle includes the shadow's margin).
    Engine::SceneObject& ribbon = kit.Box("Ribbon", *panel, 22, 18, PanelWidth - 44, 124).GetSceneObject();
    kit.Image(ribbon, Theme::Plain, Theme::Accent.WithAlpha(0.16f));
    // Half the ribbon's width less half the icon's: 416 * 0.5 - 32 = 176, which centres the 64
    // wide icon.
    kit.Icon("Party", ribbon, (PanelWidth - 44) * 0.5f - 32, 8, 64, ThemeIcons::Party);
    kit.Label(kit.Box("Title", ribbon, 0, 72, PanelWidth - 44, 48).GetSceneObject(), "Level up!", Theme::Display,
              Theme::Accent, true, Engine::HorizontalAlignment::Center);
    popup.closeButton = &kit.CloseButton(*panel, PanelWidth);
    popup.avatar = &TopBarScene::BuildAvatar(kit, *panel, PanelWidth * 0.5f - 56, 150, 112);
    // Starts empty and is handed to the popup for its text. The smaller type and wider line
    // spacing set below suit a message of several lines in the 140 high box.
    popup.messageTextField = &Paragraph(kit, *panel, "Message", 284, 140, "", Theme::Ink);
    popup.messageTextField->SetFontSize(Theme::Body - 2);
    popup.messageTextField->SetLineSpacing(1.25f);
    popup.continueButton = &kit.Haptic(
        kit.CaptionButton("Continue", *panel, 28, 448, Inner, Theme::ButtonHeight + 4, Theme::Primary, "Continue"));

    Engine::ParticleSettings confetti;
    confetti.duration = 0.5f;
    // With no steady rate, all the confetti comes from the single burst of 70 at time zero.
    confetti.rateOverTime = 0.0f;
    confetti.bursts = {{0.0f, 70}};
    confetti.lifetime = {1.2f, 2.0f};
    confetti.speed = {260.0f, 520.0f};
    confetti.size = {9.0f, 16.0f};
    confetti.direction = 90.0f;
    confetti.spread = 120.0f;
    confetti.gravity = 620.0f;
    confetti.startColorA = Theme::Accent;
    confetti.startColorB = Theme::Secondary;
    // The pieces fade to fully transparent over their life, so they do not vanish abruptly at the
    // end of it.
    confetti.colorOverLifeEnd = Engine::Color::White().WithAlpha(0.0f);
    // Keeps the confetti from going off when the object wakes; it waits until it is played through
    // confettiParticles.
    confetti.playOnAwake = false;
    Engine::SceneObject& burst = kit.Centered("Confetti", *panel, PanelWidth * 0.5f, 60, 10, 10).GetSceneObject();
    popup.confettiParticles = &burst.AddComponent<Engine::ParticleSystem>(confetti);
    return popup;
}

DeathPopup& PopupScenes::BuildDeath(const SceneKit& kit, PopupsStack& stack) {
    Engine::SceneObject* panel = nullptr;
    auto& popup = MakePopup<DeathPopup>(kit, stack, "DeathPopup", 560, panel);
    kit.Icon("Face", *panel, PanelWidth * 0.5f - 40, 24, 80, ThemeIcons::Faint);
    Title(kit, *panel, 112, "You passed out!", Theme::Danger);
    popup.messageTextField = &Paragraph(kit, *panel, "Message", 160, 56, DeathPopup::PenaltyMessage);

    // Pill, icon and amount form one object, handed over as moneyLossSection so that the popup can
    // treat them as a unit. The amount's box starts at 70 and is 460 - 250 = 210 wide, ending 20
    // short of the 300 wide pill's edge.
    Engine::SceneObject& loss = kit.Box("MoneyLoss", *panel, 80, 226, PanelWidth - 160, 72).GetSceneObject();
    kit.Image(loss, Theme::Pill, Theme::Danger.WithAlpha(0.12f));
    kit.Icon("Icon", loss, 22, 16, 40, ThemeIcons::Cash);
    popup.moneyLossTextField = &kit.Label(kit.Box("Amount", loss, 70, 0, PanelWidth - 250, 72).GetSceneObject(), "-$0",
                                          Theme::Title, Theme::Danger, true, Engine::HorizontalAlignment::Center);
    popup.moneyLossSection = &loss;

    popup.dontLoseMoneyButton =
        &kit.Haptic(kit.CaptionButton("KeepMoney", *panel, 28, 322, Inner, Theme::ButtonHeight + 4, Theme::Primary,
                                      "<sprite name=\"IconVideo\"> Keep my money"));
    auto& cont = kit.Haptic(
        kit.CaptionButton("Continue", *panel, 28, 408, Inner, Theme::ButtonHeight + 4, Theme::Secondary, "Continue"));
    popup.continueButton = &cont;
    // Together with the caption, the outline sprite and the colour below, this gives the popup
    // what it needs to restyle the Continue button as a secondary one.
    popup.continueBtnImage = cont.GetSceneObject().GetComponent<Engine::InterfaceImage>();
    auto* caption = cont.GetSceneObject().Find("Caption");
    popup.continueBtnTextField = caption != nullptr ? caption->GetComponent<Engine::RichTextLabel>() : nullptr;
    // The lookup goes by name in the shared registry, so the theme's sprites must be registered
    // before this runs; InterfaceScene::Build does that as its first step.
    popup.secondaryContinueBtnSprite = Engine::SpriteRegistry::Shared().Find(Theme::ButtonOutline);
    popup.secondaryContinueBtnTextColor = Theme::Secondary;
    kit.Label(kit.Box("Hint", *panel, 28, 490, Inner, 40).GetSceneObject(), "Rest and eat well to stay on your feet.",
              Theme::Caption, Theme::InkSoft, false, Engine::HorizontalAlignment::Center);
    return popup;
}

// Unlike the settings, this popup gets no close button, so the accept button is the one button on
// its panel.
PrivacyPolicyPopup& PopupScenes::BuildPrivacy(const SceneKit& kit, PopupsStack& stack) {
    Engine::SceneObject* panel = nullptr;
    auto& popup = MakePopup<PrivacyPolicyPopup>(kit, stack, "PrivacyPolicyPopup", 560, panel);
    kit.Icon("Shield", *panel, PanelWidth * 0.5f - 40, 28, 80, ThemeIcons::Shield);
    Title(kit, *panel, 118, "Welcome to Brindlewood!");
    Paragraph(kit, *panel, "Body", 172, 90,
              "Before you move in, please take a moment to see how we look after your data.");
    // Opening tags shared by the two paragraphs below. Each paragraph has to close them in reverse
    // order: bold, colour, link.
    const char* link = "<link=\"privacy_policy\"><color=#5090E2><b>";
    auto& terms =
        Paragraph(kit, *panel, "Terms", 270, 56,
                  std::string("Please review our ") + link + "Terms of Service</b></color></link>.", Theme::Ink);
    // The label itself has to take touches, as the link is part of its text and has no button of
    // its own. The same goes for the privacy paragraph below.
    terms.SetRaycastTarget(true);
    popup.termsOfServiceLinkText = &terms;
    auto& privacy =
        Paragraph(kit, *panel, "Privacy", 330, 56,
                  std::string("Read our ") + link + "Privacy Policy</b></color></link> to learn more.", Theme::Ink);
    privacy.SetRaycastTarget(true);
    popup.privacyPolicyLinkText = &privacy;
    popup.acceptButton = &kit.Haptic(
        kit.CaptionButton("Accept", *panel, 28, 432, Inner, Theme::ButtonHeight + 4, Theme::Primary, "Accept & play"));
    return popup;
}

} // namespace Quelt
