#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/LayoutContributor.hpp"
#include "engine/ui/LinearLayout.hpp"

#include <vector>

namespace Engine {

class InterfaceRect;

// Places its active children in a row or a column (see LinearLayout) during the layout pass, and asks its
// own parent for the room they need. Disabled, it stops driving the children and leaves them where they are.
class LinearLayoutGroup : public Component, public LayoutContributor, public LayoutController {
public:
    LinearLayoutSettings& Settings() { return settings; }
    const LinearLayoutSettings& Settings() const { return settings; }
    void SetPadding(LayoutPadding value) { settings.padding = value; }
    void SetSpacing(float value) { settings.spacing = value; }
    void SetChildAlignment(ChildAlignment value) { settings.childAlignment = value; }

    LayoutProposal GetLayoutProposal(LayoutAxis axis) const override;
    void ApplyLayout(LayoutAxis axis) override;
    // Measures the children along an axis; the layout pass calls it children first.
    void MeasureAxis(LayoutAxis axis);

    // The children the group places: active, with a rectangle, not ignoring layout.
    std::vector<InterfaceRect*> LaidOutChildren() const;

protected:
    explicit LinearLayoutGroup(bool vertical);

private:
    std::vector<LinearLayoutChild> ChildInputs(const std::vector<InterfaceRect*>& children, Vector2 ownSize) const;

    LinearLayoutSettings settings;
    RuntimeField<LayoutAxisSizes> measured[2];
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

} // namespace Engine
