/*
 * Stores size settings and hands them out as one proposal per axis.
 */
#include "engine/ui/LayoutElement.hpp"

namespace Engine {

// Fields are copied one by one and the Component base is left alone, so a new setting must be
// added here too.
void LayoutElement::CopySettingsFrom(const LayoutElement& other) {
    minWidth = other.minWidth;
    minHeight = other.minHeight;
    preferredWidth = other.preferredWidth;
    preferredHeight = other.preferredHeight;
    flexibleWidth = other.flexibleWidth;
    flexibleHeight = other.flexibleHeight;
    layoutPriority = other.layoutPriority;
    ignoreLayout = other.ignoreLayout;
}

LayoutProposal LayoutElement::GetLayoutProposal(LayoutAxis axis) const {
    if (axis == LayoutAxis::Horizontal) {
        return {layoutPriority, minWidth, preferredWidth, flexibleWidth};
    }
    return {layoutPriority, minHeight, preferredHeight, flexibleHeight};
}

} // namespace Engine
