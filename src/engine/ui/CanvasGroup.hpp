#pragma once

#include "engine/scene/Component.hpp"

namespace Engine {

class SceneObject;

// Fades a subtree and decides whether it takes pointer input. Groups nest: the alphas multiply and either
// flag off anywhere above switches it off, up to a group that ignores its parents.
class CanvasGroup : public Component {
public:
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value);
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // When off, pointer rays pass through the subtree to what lies below.
    bool GetBlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool GetIgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    // What the enabled groups at and above an object add up to.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectAt(const SceneObject& object);

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Engine
