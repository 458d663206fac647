#include "engine/ui/RichTextLabel.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/DrawPlacement.hpp"
#include "engine/ui/InterfaceRect.hpp"

#include <cmath>

namespace Engine {

// Out of line: inlined into callers that pass short literals, g++ 12 at -O3 reports a false overlap in the
// string copy.
void RichTextLabel::SetText(std::string_view value) {
    text.assign(value.data(), value.size());
}

TextSettings RichTextLabel::SettingsFor(float boxWidth, float boxHeight, float scale) const {
    TextSettings settings;
    settings.fontSize = fontSize * scale;
    // The label's colour goes into the layout, so colour tags keep their own colours; only the opacity and
    // the state tint are applied when drawing.
    const Color own = GetColor();
    settings.color = {own.r, own.g, own.b, 1.0f};
    settings.horizontal = horizontal;
    settings.vertical = vertical;
    settings.boxWidth = std::max(0.0f, boxWidth * scale);
    settings.boxHeight = std::max(0.0f, boxHeight * scale);
    settings.wrap = wrapping;
    settings.bold = bold;
    settings.richText = richText;
    settings.lineSpacing = lineSpacing;
    return settings;
}

std::shared_ptr<const TextLayout> RichTextLabel::GetLayout() const {
    const InterfaceRect* rect = GetRect();
    const Vector2 size = rect ? rect->GetSize() : Vector2{};
    return layout->Get(TextLayoutEngine::Shared(), text, SettingsFor(size.x, size.y, 1.0f));
}

void RichTextLabel::ForceMeshUpdate() {
    layout->Invalidate();
    GetLayout();
}

Rect RichTextLabel::GetTextBounds() const {
    const InterfaceRect* rect = GetRect();
    if (rect == nullptr) {
        return {};
    }
    const Rect local = rect->GetRect();
    const Rect bounds = GetLayout()->Bounds(); // y down from the box's top-left corner
    return {local.x + bounds.x, local.YMax() - bounds.YMax(), bounds.width, bounds.height};
}

std::optional<std::string> RichTextLabel::FindLinkAt(Vector2 canvasPoint) const {
    const InterfaceRect* rect = GetRect();
    if (rect == nullptr) {
        return std::nullopt;
    }
    const Affine2 world = rect->LocalToWorld();
    if (!world.IsInvertible()) {
        return std::nullopt;
    }
    const Vector2 local = world.Inverse().Apply(canvasPoint);
    const Rect box = rect->GetRect();
    return GetLayout()->LinkAt({local.x - box.x, box.YMax() - local.y});
}

void RichTextLabel::Draw(GraphicDrawContext& context) const {
    const Color state = GetStateTint();
    const Color tint{state.r, state.g, state.b, GetColor().a * state.a * context.alpha};
    if (tint.a <= 0.0f || text.empty()) {
        return;
    }
    const DrawPlacement placement = DrawPlacement::From(context.world, context.local, context.canvasHeight);
    const float scale = context.local.width != 0.0f ? placement.box.width / context.local.width : 1.0f;
    if (scale <= 0.01f || placement.box.height <= 0.0f) {
        return;
    }
    std::shared_ptr<const TextLayout> laidOut;
    if (std::abs(scale - 1.0f) < 0.01f) {
        laidOut =
            layout->Get(TextLayoutEngine::Shared(), text, SettingsFor(context.local.width, context.local.height, 1.0f));
    } else {
        // A label inside a zooming panel: lay the text out at the size it is shown at.
        laidOut = scaled->Get(TextLayoutEngine::Shared(), text,
                              SettingsFor(context.local.width, context.local.height, scale));
    }
    context.list.DrawText(std::move(laidOut), placement.box, tint);
}

LayoutProposal RichTextLabel::GetLayoutProposal(LayoutAxis axis) const {
    if (axis == LayoutAxis::Horizontal) {
        const auto single = unwrapped->Get(TextLayoutEngine::Shared(), text, SettingsFor(0.0f, 0.0f, 1.0f));
        return {0, 0.0f, single->Width(), -1.0f};
    }
    const InterfaceRect* rect = GetRect();
    const float width = rect ? rect->GetSize().x : 0.0f;
    const auto wrapped = measuring->Get(TextLayoutEngine::Shared(), text, SettingsFor(width, 0.0f, 1.0f));
    return {0, 0.0f, wrapped->Height(), -1.0f};
}

} // namespace Engine
