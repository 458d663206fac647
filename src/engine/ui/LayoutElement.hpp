#pragma once

#include "engine/scene/Component.hpp"
#include "engine/ui/LayoutContributor.hpp"

namespace Engine {

// Overrides the sizes an object asks of its layout group. A negative size leaves that property to the
// object's other components; among several elements the highest priority wins, property by property.
class LayoutElement : public Component, public LayoutContributor {
public:
    float GetMinWidth() const { return minWidth; }
    void SetMinWidth(float value) { minWidth = value; }
    float GetMinHeight() const { return minHeight; }
    void SetMinHeight(float value) { minHeight = value; }
    float GetPreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float value) { preferredWidth = value; }
    float GetPreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float value) { preferredHeight = value; }
    float GetFlexibleWidth() const { return flexibleWidth; }
    void SetFlexibleWidth(float value) { flexibleWidth = value; }
    float GetFlexibleHeight() const { return flexibleHeight; }
    void SetFlexibleHeight(float value) { flexibleHeight = value; }
    int GetLayoutPriority() const { return layoutPriority; }
    void SetLayoutPriority(int value) { layoutPriority = value; }
    // An ignored object is left where it is and takes no room in its group.
    bool GetIgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { ignoreLayout = value; }

    // Copies every setting of another element (the priority too).
    void CopySettingsFrom(const LayoutElement& other);

    LayoutProposal GetLayoutProposal(LayoutAxis axis) const override;

private:
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;
    bool ignoreLayout = false;
};

} // namespace Engine
