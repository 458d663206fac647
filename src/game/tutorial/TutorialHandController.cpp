/*
 * Places the tutorial's hand over a target and turns it to come from the chosen side. ShowAt
 * stores the target and offset, and UpdatePosition works from them again after each frame, which
 * is how the hand keeps up with a moving target.
 */
#include "game/tutorial/TutorialHandController.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Quelt::Tutorial {

void TutorialHandController::OnCreate() {
    Hide();
}

Engine::InterfaceRect* TutorialHandController::HandRect() const {
    return tapHand ? Engine::InterfaceRect::Of(tapHand->GetSceneObject()) : nullptr;
}

void TutorialHandController::ShowAt(Engine::InterfaceRect* newTarget, Direction handFromDirection,
                                    Engine::Vector2 newOffset) {
    target = newTarget;
    offset = newOffset;
    if (!tapHand) {
        return;
    }
    Engine::SceneObject& hand = tapHand->GetSceneObject();
    hand.SetActive(true);
    // Each case sets both scale and rotation, so nothing remains of an earlier direction. The left
    // side mirrors the hand with an x scale of -1, and the upper angle changes sign with it: 75
    // becomes -75.
    switch (handFromDirection) {
    case Direction::UpperRight:
        hand.SetLocalScale({1.0f, 1.0f, 1.0f});
        hand.SetLocalRotation(UpperRotationDegrees);
        break;
    case Direction::BottomRight:
        hand.SetLocalScale({1.0f, 1.0f, 1.0f});
        hand.SetLocalRotation(0.0f);
        break;
    case Direction::BottomLeft:
        hand.SetLocalScale({-1.0f, 1.0f, 1.0f});
        hand.SetLocalRotation(0.0f);
        break;
    case Direction::UpperLeft:
        hand.SetLocalScale({-1.0f, 1.0f, 1.0f});
        hand.SetLocalRotation(-UpperRotationDegrees);
        break;
    }
    UpdatePosition();
}

void TutorialHandController::Hide() {
    if (tapHand) {
        tapHand->GetSceneObject().SetActive(false);
    }
}

void TutorialHandController::UpdatePosition() {
    Engine::InterfaceRect* hand = HandRect();
    if (!target || hand == nullptr) {
        return;
    }
    const auto corners = target->GetWorldCorners();
    // Corners 0 and 2 are diagonal: (100, 100) and (300, 200) give the middle (200, 150).
    const Engine::Vector2 middle = (corners[0] + corners[2]) * 0.5f;
    Engine::SceneObject& object = hand->GetSceneObject();
    object.SetPosition({middle.x, middle.y, object.GetPosition().z});
    // The offset does not build up over the frames, because the line above has just put the hand
    // back on the centre.
    hand->SetAnchoredPosition(hand->GetAnchoredPosition() + offset);
}

} // namespace Quelt::Tutorial
