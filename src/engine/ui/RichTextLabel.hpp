#pragma once

#include "engine/scene/RuntimeField.hpp"
#include "engine/text/TextLayoutEngine.hpp"
#include "engine/text/TextSettings.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutContributor.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A rich-text label: colour tags, inline sprites, no-break runs and links (see RichTextParser), laid out in
// its rectangle. The layout is redone only when the text, a setting or the width changes.
class RichTextLabel : public Graphic, public LayoutContributor {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    float GetFontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    HorizontalAlignment GetHorizontalAlignment() const { return horizontal; }
    void SetHorizontalAlignment(HorizontalAlignment value) { horizontal = value; }
    VerticalAlignment GetVerticalAlignment() const { return vertical; }
    void SetVerticalAlignment(VerticalAlignment value) { vertical = value; }
    void SetAlignment(HorizontalAlignment h, VerticalAlignment v) {
        horizontal = h;
        vertical = v;
    }
    bool GetWrapping() const { return wrapping; }
    void SetWrapping(bool value) { wrapping = value; }
    bool GetBold() const { return bold; }
    void SetBold(bool value) { bold = value; }
    bool GetRichText() const { return richText; }
    void SetRichText(bool value) { richText = value; }
    float GetLineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value) { lineSpacing = value; }

    // Lays the text out now for the rectangle's current size (after a change that the next frame would pick up).
    void ForceMeshUpdate();
    // The laid-out text for the current size and settings.
    std::shared_ptr<const TextLayout> GetLayout() const;
    // Where the lines are, in the rectangle's own space (y up).
    Rect GetTextBounds() const;
    float GetTextBoundsHeight() const { return GetTextBounds().height; }
    // The id of the link under a canvas point (y up, as pointer positions are), if any.
    std::optional<std::string> FindLinkAt(Vector2 canvasPoint) const;

    void Draw(GraphicDrawContext& context) const override;
    // Asks for the unwrapped width and the height of the text at the current width.
    LayoutProposal GetLayoutProposal(LayoutAxis axis) const override;

private:
    TextSettings SettingsFor(float boxWidth, float boxHeight, float scale) const;

    std::string text;
    float fontSize = 24.0f;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrapping = true;
    bool bold = false;
    bool richText = true;
    float lineSpacing = 1.0f;
    mutable RuntimeField<CachedTextLayout> layout;
    mutable RuntimeField<CachedTextLayout> unwrapped;
    mutable RuntimeField<CachedTextLayout> measuring;
    mutable RuntimeField<CachedTextLayout> scaled;
};

} // namespace Engine
