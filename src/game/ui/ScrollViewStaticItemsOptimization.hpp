#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/ScrollView.hpp"

#include <optional>
#include <vector>

namespace Quelt {

// A long list whose rows keep their baked places: the layout is computed once, the layout
// components are switched off, and only the rows inside the viewport stay active.
class ScrollViewStaticItemsOptimization : public Engine::Component {
public:
    Engine::ScrollView* ScrollView() const { return scrollView.Get(); }
    Engine::InterfaceRect* ScrollViewPort() const;
    Engine::InterfaceRect* ScrollViewContent() const;

    void Bake(std::vector<Engine::Ref<Engine::InterfaceRect>> rows);

    // Bakes the rows' places on the list's optimization, added to the list when it has none yet;
    // nothing without a list.
    static void BakeOn(Engine::ScrollView* list, std::vector<Engine::Ref<Engine::InterfaceRect>> rows);
    template <class Row> static void BakeOn(Engine::ScrollView* list, const std::vector<Row*>& rows) {
        std::vector<Engine::Ref<Engine::InterfaceRect>> rects;
        for (Row* row : rows) {
            rects.emplace_back(row->GetSceneObject().template GetComponent<Engine::InterfaceRect>());
        }
        BakeOn(list, std::move(rects));
    }

protected:
    void OnCreate() override;
    void OnAfterFrame() override { UpdateVisibility(); }

private:
    void UpdateVisibility();

    Engine::Ref<Engine::ScrollView> scrollView;
    Engine::RuntimeField<std::optional<std::vector<Engine::Ref<Engine::InterfaceRect>>>> items;
};

} // namespace Quelt
