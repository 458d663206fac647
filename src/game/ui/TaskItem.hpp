#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/state/DataChangeTracker.hpp"
#include "game/tasks/GameTask.hpp"

#include <functional>
#include <memory>

namespace Quelt {

// One row of the daily task list: the task's text and reward, its progress bar and a claim button
// that can be pressed once the task is done.
class TaskItem : public Engine::Component {
public:
    static constexpr float AnimationDuration = 0.15f;

    Engine::Ref<Engine::LayoutElement> layoutElement;
    Engine::Ref<Engine::InterfaceRect> content;
    Engine::Ref<Engine::RichTextLabel> descriptionText;
    Engine::Ref<Engine::RichTextLabel> rewardText;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::SceneObject> lockedOverlay;
    Engine::Ref<Engine::InterfaceImage> progressBarFill;

    Engine::Event<>& OnClaimPress() { return *onClaimPress; }
    const std::shared_ptr<GameTask>& Task() const { return *task; }
    Engine::InterfaceRect* ButtonRect() const;
    // The second layout element that closes the row's slot while it hides.
    Engine::LayoutElement* AnimationLayoutElement() const { return animationLayoutElement.Get(); }
    const Engine::Sequence& AnimationTween() const { return *animationTween; }

    void SetTask(std::shared_ptr<GameTask> value, bool showAnimated);
    void Show();
    void ShowAnimated();
    void HideInstant();
    // Shrinks the row away; with a dynamic layout its slot closes too, so the rows below move up.
    void HideAnimated(bool dynamicLayout, std::function<void()> onFinished);
    void UpdateUI();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    void StretchContent();

    Engine::RuntimeField<Engine::Event<>> onClaimPress;
    Engine::RuntimeField<std::shared_ptr<GameTask>> task;
    Engine::Ref<Engine::LayoutElement> animationLayoutElement;
    Engine::RuntimeField<Engine::Sequence> animationTween;
    Engine::RuntimeField<std::shared_ptr<DataChangeTracker>> uiDataTracker;
};

} // namespace Quelt
