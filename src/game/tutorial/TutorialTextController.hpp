/*
 * Declares a controller that shows texts through a pool of labels, together with the two small
 * types that describe a text. TextFieldConfiguration says what a label shows and ITextPosition
 * says where it goes; SetTextField joins the two on one label. The pool is set up in OnCreate, so
 * showing texts belongs after creation.
 */
#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/text/TextSettings.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "utility/FieldPool.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quelt::Tutorial {

// The tutorial's texts: pooled labels, each placed at a height of the text area.
class TutorialTextController : public Engine::Component {
public:
    // Content plus optional looks. An empty optional means the label's present setting stays, not
    // that a default is applied; the defaults come from ShowText and ShowTexts.
    class TextFieldConfiguration {
    public:
        explicit TextFieldConfiguration(std::string text, std::optional<Engine::Vector2> pivot = std::nullopt,
                                        std::optional<Engine::HorizontalAlignment> alignment = std::nullopt)
            : text(std::move(text)), pivot(pivot), alignment(alignment) {}
        const std::string& Text() const { return text; }
        const std::optional<Engine::Vector2>& Pivot() const { return pivot; }
        const std::optional<Engine::HorizontalAlignment>& Alignment() const { return alignment; }

    private:
        std::string text;
        std::optional<Engine::Vector2> pivot;
        std::optional<Engine::HorizontalAlignment> alignment;
    };

    // Where a label goes: anchor minimum, anchor maximum and anchored position.
    class ITextPosition {
    public:
        // Only declared here, because it derives from ITextPosition and a base class must be
        // complete first. Its definition follows the controller.
        class HeightPercentage;
        virtual ~ITextPosition() = default;
        // The order in the array matters: SetTextField unpacks it by place, so a new position type
        // must return minimum, maximum and offset in that order.
        virtual std::array<Engine::Vector2, 3> GetPosition() const = 0;
    };

    using TextAndPosition = std::pair<std::string, std::shared_ptr<const ITextPosition>>;

    static constexpr Engine::Vector2 DefaultPivot{0.5f, 0.5f};
    static constexpr Engine::HorizontalAlignment DefaultAlignment = Engine::HorizontalAlignment::Center;

    Utility::FieldPool<Engine::RichTextLabel> textFieldsPool;

    void ShowText(const std::string& text, const ITextPosition& textPosition);
    void ShowTexts(const std::vector<TextAndPosition>& texts);
    void Hide();
    // Static, since it touches only the label it is given; it works on a label from outside the
    // pool too.
    static void SetTextField(Engine::RichTextLabel& label, const TextFieldConfiguration& textConfiguration,
                             const ITextPosition& textPosition);
    static void ConfigureTextField(Engine::RichTextLabel& label, const TextFieldConfiguration& textConfiguration);

    // The labels shown now, in order.
    std::vector<Engine::RichTextLabel*> ShownLabels() const;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override { textFieldsPool.Init(); }
};

// Horizontally centred, a percentage (0..100) of the text area's height above its bottom edge.
class TutorialTextController::ITextPosition::HeightPercentage : public TutorialTextController::ITextPosition {
public:
    // Clamps its argument to 0..100, so GetPosition can divide by 100 and stay within 0..1.
    explicit HeightPercentage(float percentageFromBottom);
    float PercentageFromBottom() const { return percentageFromBottom; }
    std::array<Engine::Vector2, 3> GetPosition() const override;

private:
    float percentageFromBottom;
};

} // namespace Quelt::Tutorial
