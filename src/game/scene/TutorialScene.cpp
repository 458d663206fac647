#include "game/scene/TutorialScene.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/Theme.hpp"
#include "game/tutorial/TutorialTools.hpp"
#include "game/ui/TapHand.hpp"

namespace Quelt {

namespace {

using namespace Tutorial;

TutorialScreenLock& BuildLock(const SceneKit& kit, Engine::SceneObject& tutorial) {
    auto& lock = kit.Fill("ScreenLock", tutorial).GetSceneObject().AddComponent<TutorialScreenLock>();
    lock.lockColor = Theme::TutorialShade;
    return lock;
}

TutorialTextController& BuildTexts(const SceneKit& kit, Engine::SceneObject& tutorial) {
    Engine::SceneObject& area = kit.Fill("Texts", tutorial).GetSceneObject();
    auto& texts = area.AddComponent<TutorialTextController>();
    auto& rect =
        kit.Pinned("Text", area, {0.5f, 0.5f}, {0.0f, 0.0f}, {Theme::TutorialTextWidth, Theme::TutorialTextHeight});
    // A dark banner under the words, so they read over the shade and inside a bright hole alike.
    kit.Image(rect.GetSceneObject(), Theme::Pill, Theme::Toast);
    auto& label = kit.Label(rect.GetSceneObject(), "", Theme::Title, Theme::TutorialText, true,
                            Engine::HorizontalAlignment::Center);
    label.SetWrapping(true);
    texts.textFieldsPool.SetInstanceTemplate(&label);
    return texts;
}

TutorialHandController& BuildHand(const SceneKit& kit, Engine::SceneObject& tutorial) {
    Engine::SceneObject& area = kit.Fill("Hand", tutorial).GetSceneObject();
    auto& controller = area.AddComponent<TutorialHandController>();
    // The hand's point is its fingertip; the picture leans so the finger points up and left, away
    // from the side it comes from.
    Engine::SceneObject& handObject =
        kit.Pinned("TapHand", area, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}).GetSceneObject();
    auto& hand = handObject.AddComponent<TapHand>();
    // The tap's swing is measured for a canvas twice as wide as ours: at half scale it stays beside the
    // target instead of carrying the hand off a button near the screen's edge.
    Engine::SceneObject& swing =
        kit.Pinned("Swing", handObject, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}).GetSceneObject();
    swing.SetLocalScale({0.5f, 0.5f, 1.0f});
    auto& picture = kit.Pinned("Image", swing, {0.5f, 0.5f}, {0.0f, 0.0f},
                               {Theme::TutorialHandWidth * 2.0f, Theme::TutorialHandHeight * 2.0f});
    picture.SetPivot({0.44f, 0.98f});
    picture.SetLocalRotation(30.0f);
    hand.image = &kit.Image(picture.GetSceneObject(), Theme::TutorialHand);
    controller.tapHand = &hand;
    return controller;
}

} // namespace

TutorialTools& TutorialScene::Build(const SceneKit& kit, Engine::SceneObject& root) {
    Engine::SceneObject& tutorial = kit.Fill("Tutorial", root).GetSceneObject();
    auto& tools = tutorial.AddComponent<TutorialTools>();
    tools.screenLock = &BuildLock(kit, tutorial);
    tools.textController = &BuildTexts(kit, tutorial);
    tools.handController = &BuildHand(kit, tutorial);
    Engine::Button& skip =
        kit.Haptic(kit.CaptionButton("Skip", tutorial, 540 - Theme::Margin - 108, Theme::TopBarHeight + 12, 108,
                                     Theme::MinTouch, Theme::InkSoft, "Skip"));
    tools.skipTutorialButton = &skip;
    return tools;
}

} // namespace Quelt
