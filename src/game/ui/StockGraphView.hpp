#pragma once

#include "engine/fx/InterfaceLineRenderer.hpp"
#include "engine/numeric/Decimal.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "utility/FieldPool.hpp"

#include <utility>
#include <vector>

namespace Quelt {

// The price chart: a polyline through the samples, scaled to fill the rectangle between the lowest and
// the highest price, with a marker wherever shares were bought or sold.
class StockGraphView : public Engine::Component {
public:
    // A trade shown on the chart: its market hour and the price then.
    using Marker = std::pair<Engine::Decimal, float>;

    Engine::Ref<Engine::InterfaceLineRenderer> lineRenderer;
    Utility::FieldPool<Engine::InterfaceRect> buyMarkersPool;
    Utility::FieldPool<Engine::InterfaceRect> sellMarkersPool;

    void SetGraphData(const std::vector<float>& values, const Engine::Decimal& minTimeInHours,
                      const Engine::Decimal& maxTimeInHours, const std::vector<Marker>& buyMarkers,
                      const std::vector<Marker>& sellMarkers, float markersScale, float graphLineThickness);

protected:
    void OnBeforeFirstFrame() override;

private:
    static float Height(float value, float lowest, float highest);
    static float Across(const Engine::Decimal& hour, const Engine::Decimal& minTimeInHours,
                        const Engine::Decimal& maxTimeInHours);
    static void PlaceMarkers(Utility::FieldPool<Engine::InterfaceRect>& pool, const std::vector<Marker>& markers,
                             const Engine::Decimal& minTimeInHours, const Engine::Decimal& maxTimeInHours, float lowest,
                             float highest, float markersScale);
};

} // namespace Quelt
