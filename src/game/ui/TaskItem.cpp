/*
 * Shows one task and animates its row in and out. SetTask stores the task, makes the row visible
 * and redraws it; afterwards OnAfterFrame redraws when the tracker sees progress, completion or
 * the claimed flag change. Showing and hiding share one tween handle, which is killed before a new
 * animation starts, so two never pull on the same rect. A press on the button is only passed on
 * through OnClaimPress: the row itself changes no task.
 */
#include "game/ui/TaskItem.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/ui/ScreenWiring.hpp"
#include "utility/RectUtils.hpp"

#include <cmath>
#include <string>
#include <utility>

namespace Quelt {

Engine::InterfaceRect* TaskItem::ButtonRect() const {
    return button ? button->GetSceneObject().GetComponent<Engine::InterfaceRect>() : nullptr;
}

void TaskItem::OnCreate() {
    // Lowest priority: it has no say in the layout until a hide with a dynamic layout raises it.
    animationLayoutElement = &GetSceneObject().AddComponent<Engine::LayoutElement>();
    animationLayoutElement->SetLayoutPriority(0);

    using Value = DataChangeTracker::Value;
    Engine::Ref<TaskItem> self(this);
    // Wraps a reader so that it yields an empty Value when the row or its task is gone. The
    // getters look the task up on each call, so they follow SetTask to a new task without being
    // rebuilt.
    auto ofTask = [self](auto read) {
        return [self, read]() -> Value {
            if (!self || !*self->task) {
                return Value();
            }
            return read(**self->task);
        };
    };
    *uiDataTracker = std::make_shared<DataChangeTracker>(
        std::vector<DataChangeTracker::Getter>{ofTask([](const GameTask& shown) { return Value(shown.Progress()); }),
                                               ofTask([](const GameTask& shown) { return Value(shown.Completed()); }),
                                               ofTask([](const GameTask& shown) { return Value(shown.Claimed); })});

    OnTapWhileAlive(button, *this, [](TaskItem& target) { target.OnClaimPress().Raise(); });
}

void TaskItem::OnAfterFrame() {
    if (*task && (*uiDataTracker)->CheckChanged()) {
        UpdateUI();
    }
}

void TaskItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(layoutElement);
    map.Remap(content);
    map.Remap(descriptionText);
    map.Remap(rewardText);
    map.Remap(button);
    map.Remap(lockedOverlay);
    map.Remap(progressBarFill);
    map.Remap(animationLayoutElement);
}

void TaskItem::SetTask(std::shared_ptr<GameTask> value, bool showAnimated) {
    *task = std::move(value);
    if (showAnimated) {
        ShowAnimated();
    } else {
        Show();
    }
    UpdateUI();
}

// Undoes whatever an earlier hide left behind: the raised layout priority, the fixed anchors and
// the zero scale. Both ways of showing start here, so a reused row is full size again.
void TaskItem::StretchContent() {
    animationTween->Kill();
    if (animationLayoutElement) {
        animationLayoutElement->SetLayoutPriority(0);
    }
    if (content) {
        content->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        content->SetOffsetMin({0.0f, 0.0f});
        content->SetOffsetMax({0.0f, 0.0f});
        content->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    GetSceneObject().SetActive(true);
}

void TaskItem::Show() {
    StretchContent();
}

void TaskItem::ShowAnimated() {
    StretchContent();
    if (!content) {
        return;
    }
    content->SetLocalScale({1.0f, 0.0f, 1.0f});
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(Engine::UiTweens::ScaleAxis(*content, 1, 1.0f, AnimationDuration).SetEase(Engine::Ease::OutSine));
    sequence.SetRealTime();
    *animationTween = sequence;
}

void TaskItem::HideInstant() {
    animationTween->Kill();
    GetSceneObject().SetActive(false);
}

void TaskItem::HideAnimated(bool dynamicLayout, std::function<void()> onFinished) {
    // Read before the anchors change below, since moving them to the middle would alter the size.
    const float height = content ? content->GetSize().y : 0.0f;
    animationTween->Kill();
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    if (dynamicLayout && content && layoutElement && animationLayoutElement) {
        // Keeps its size while the slot around it closes.
        content->SetAnchorMinY(0.5f);
        content->SetAnchorMaxY(0.5f);
        content->SetSizeWithCurrentAnchors(1, height);
        animationLayoutElement->CopySettingsFrom(*layoutElement);
        // One above the row's own element, so this copy decides the slot: with 1 there, it gets 2.
        // The minimum height drops to 0 because a copied minimum would keep the slot from closing.
        animationLayoutElement->SetLayoutPriority(layoutElement->GetLayoutPriority() + 1);
        animationLayoutElement->SetMinHeight(0.0f);
        const Engine::Vector2 closed{animationLayoutElement->GetPreferredWidth(), 0.0f};
        sequence.Join(Engine::UiTweens::PreferredSize(*animationLayoutElement, closed, AnimationDuration)
                          .SetEase(Engine::Ease::OutSine));
    }
    Engine::Ref<TaskItem> self(this);
    // Deactivates the row before calling onFinished, because the callback may show it again: a
    // claim that brings a new task calls SetTask there, and the other order would hide the new
    // task.
    auto finished = [self, onFinished = std::move(onFinished)] {
        if (self) {
            self->GetSceneObject().SetActive(false);
        }
        if (onFinished) {
            onFinished();
        }
    };
    if (content) {
        sequence.Join(Engine::UiTweens::ScaleAxis(*content, 1, 0.0f, AnimationDuration)
                          .SetEase(Engine::Ease::OutSine)
                          .OnComplete(finished));
    } else {
        sequence.AppendCallback(finished);
    }
    sequence.SetRealTime();
    *animationTween = sequence;
}

void TaskItem::UpdateUI() {
    const std::shared_ptr<GameTask>& shown = *task;
    if (!shown) {
        return;
    }
    if (descriptionText) {
        descriptionText->SetText(shown->Description());
    }
    if (rewardText) {
        rewardText->SetText("Earns " + std::to_string(shown->LifeGamesReward()) + " <sprite name=\"LifeCrystal\">");
    }
    if (button) {
        button->SetInteractable(shown->Completed() && !shown->Claimed);
    }
    // A claimed task keeps its last overlay and bar; only the texts and the button, now off, are
    // refreshed.
    if (shown->Claimed) {
        return;
    }
    if (lockedOverlay) {
        lockedOverlay->SetActive(!shown->Completed());
    }
    if (shown->Completed()) {
        return;
    }
    if (Engine::InterfaceRect* fill = progressBarFill ? progressBarFill->GetRect() : nullptr) {
        Utility::RectUtils::SetAnchorXMin(*fill, 0.0f);
        // Counting kinds may report more than 1: the bar then runs past its end, as they do.
        const float progress = shown->Progress();
        // With both offsets at 0 the anchors alone set the width: progress 0.4 fills 40% of the
        // parent. NaN or infinity gives an empty bar.
        Utility::RectUtils::SetAnchorXMax(*fill, std::isfinite(progress) ? progress : 0.0f);
        Utility::RectUtils::SetOffsetXMin(*fill, 0.0f);
        Utility::RectUtils::SetOffsetXMax(*fill, 0.0f);
    }
}

} // namespace Quelt
