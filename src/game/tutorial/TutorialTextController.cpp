/*
 * Turns requested tutorial texts into pooled labels. ShowText and ShowTexts ask the pool for as
 * many instances as there are texts, then send the labels through SetTextField, which sets the
 * content first and the anchors second. Hide asks the pool for zero instances. A position object
 * is read while its text is being placed and is not kept, so changing it later moves nothing.
 */
#include "game/tutorial/TutorialTextController.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceRect.hpp"

#include <algorithm>
#include <cmath>

namespace Quelt::Tutorial {

// The NaN test comes before the clamp because comparisons with NaN are false, so clamping would
// not bring it into range. 130 becomes 100 and -5 becomes 0.
TutorialTextController::ITextPosition::HeightPercentage::HeightPercentage(float percentage)
    // A value that is not a number sits at the bottom rather than nowhere.
    : percentageFromBottom(std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 100.0f)) {}

std::array<Engine::Vector2, 3> TutorialTextController::ITextPosition::HeightPercentage::GetPosition() const {
    // 25 percent gives the anchor (0.5, 0.25). It serves as both minimum and maximum, with no
    // offset from it.
    const Engine::Vector2 anchor{0.5f, percentageFromBottom / 100.0f};
    return {anchor, anchor, Engine::Vector2{0.0f, 0.0f}};
}

void TutorialTextController::ShowText(const std::string& text, const ITextPosition& textPosition) {
    textFieldsPool.PrepareInstances(1);
    SetTextField(*textFieldsPool.Instances().at(0), TextFieldConfiguration(text, DefaultPivot, DefaultAlignment),
                 textPosition);
}

void TutorialTextController::ShowTexts(const std::vector<TextAndPosition>& texts) {
    textFieldsPool.PrepareInstances(static_cast<int>(texts.size()));
    const auto& labels = textFieldsPool.Instances();
    for (std::size_t i = 0; i < texts.size() && i < labels.size(); ++i) {
        // A text without a position still counts towards the pool size, so the texts after it keep
        // the label of their own index.
        if (texts[i].second == nullptr) {
            continue;
        }
        SetTextField(*labels[i], TextFieldConfiguration(texts[i].first, DefaultPivot, DefaultAlignment),
                     *texts[i].second);
    }
}

void TutorialTextController::Hide() {
    textFieldsPool.PrepareInstances(0);
}

void TutorialTextController::SetTextField(Engine::RichTextLabel& label, const TextFieldConfiguration& textConfiguration,
                                          const ITextPosition& textPosition) {
    ConfigureTextField(label, textConfiguration);
    Engine::InterfaceRect* rect = label.GetRect();
    // A label without a rectangle has its text by now; it just isn't moved.
    if (rect == nullptr) {
        return;
    }
    const auto [anchorMin, anchorMax, anchoredPosition] = textPosition.GetPosition();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetAnchoredPosition(anchoredPosition);
}

void TutorialTextController::ConfigureTextField(Engine::RichTextLabel& label,
                                                const TextFieldConfiguration& textConfiguration) {
    label.SetText(textConfiguration.Text());
    // A missing pivot or alignment leaves whatever the label already had, which may date from an
    // earlier use.
    if (textConfiguration.Pivot()) {
        if (Engine::InterfaceRect* rect = label.GetRect()) {
            rect->SetPivot(*textConfiguration.Pivot());
        }
    }
    if (textConfiguration.Alignment()) {
        label.SetHorizontalAlignment(*textConfiguration.Alignment());
    }
}

std::vector<Engine::RichTextLabel*> TutorialTextController::ShownLabels() const {
    std::vector<Engine::RichTextLabel*> shown;
    for (const auto& label : textFieldsPool.Instances()) {
        // The pool's instances are filtered by their active flag, so the result can be shorter
        // than the pool.
        if (label && label->GetSceneObject().IsActiveSelf()) {
            shown.push_back(label.Get());
        }
    }
    return shown;
}

void TutorialTextController::RemapReferences(const Engine::CloneMap& map) {
    textFieldsPool.RemapReferences(map);
}

} // namespace Quelt::Tutorial
