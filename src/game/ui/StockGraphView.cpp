/*
 * Turns prices and trades into fractions of the chart rectangle. SetGraphData takes the lowest and
 * highest sample and uses that one range for the line and for both marker pools, so a trade and
 * the curve share the same vertical scale. Across the chart they differ: samples are spread evenly
 * by index, markers by their hour between the two given times. The two line up only when the
 * samples are evenly spaced over that same window.
 */
#include "game/ui/StockGraphView.hpp"

#include "engine/numeric/NumericErrors.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quelt {

namespace {

// Where a marker beyond any sensible distance from the window goes, in chart widths.
constexpr float FarOffChart = 1.0e6f;

} // namespace

void StockGraphView::OnBeforeFirstFrame() {
    if (lineRenderer) {
        // SetGraphData hands over points as fractions from 0 to 1, not as lengths.
        lineRenderer->SetRelativeSize(true);
    }
}

float StockGraphView::Height(float value, float lowest, float highest) {
    // Written as a negation so that a bound that is not a number also ends here. A flat series,
    // with lowest equal to highest, lies along the bottom instead of dividing by zero.
    if (!(highest > lowest)) {
        return 0.0f;
    }
    // Between 10 and 30, a price of 15 stands at 0.25; a trade at 40 is held at the top edge by
    // the clamp.
    const float height = (value - lowest) / (highest - lowest);
    // A price that is not a number stands at the bottom rather than off the chart.
    return std::isfinite(height) ? std::clamp(height, 0.0f, 1.0f) : 0.0f;
}

float StockGraphView::Across(const Engine::Decimal& hour, const Engine::Decimal& minTimeInHours,
                             const Engine::Decimal& maxTimeInHours) {
    const Engine::Decimal span = maxTimeInHours - minTimeInHours;
    if (span.IsZero()) {
        return 0.0f;
    }
    // Not clamped: a trade older than the window sits left of the chart.
    try {
        // In a window from hour 10 to hour 20, hour 15 gives 0.5 and hour 5 gives -0.5.
        return ((hour - minTimeInHours) / span).ToFloat();
    } catch (const Engine::OverflowError&) {
        // Farther off than a decimal holds, against a window of next to no length: far off that side.
        const bool right = (hour > minTimeInHours) == (span.Sign() > 0);
        // The quotient is positive when the distance and the span have the same sign, which picks
        // the side without dividing.
        return right ? FarOffChart : -FarOffChart;
    }
}

void StockGraphView::PlaceMarkers(Utility::FieldPool<Engine::InterfaceRect>& pool, const std::vector<Marker>& markers,
                                  const Engine::Decimal& minTimeInHours, const Engine::Decimal& maxTimeInHours,
                                  float lowest, float highest, float markersScale) {
    if (pool.InstanceTemplate() == nullptr) {
        return;
    }
    // The pool counts in int, so the size is capped before the cast to keep it from wrapping.
    pool.PrepareInstances(static_cast<int>(std::min<std::size_t>(markers.size(), std::numeric_limits<int>::max())));
    const auto& instances = pool.Instances();
    for (std::size_t k = 0; k < markers.size() && k < instances.size(); ++k) {
        Engine::InterfaceRect* marker = instances[k].Get();
        if (marker == nullptr) {
            continue;
        }
        const Engine::Vector2 anchor{Across(markers[k].first, minTimeInHours, maxTimeInHours),
                                     Height(markers[k].second, lowest, highest)};
        // Equal minimum and maximum anchors pin the marker to one point, so it keeps its own size
        // and stays at its fraction when the chart is resized.
        marker->SetAnchors(anchor, anchor);
        marker->SetAnchoredPosition({0.0f, 0.0f});
        marker->SetLocalScale({markersScale, markersScale, markersScale});
    }
}

void StockGraphView::SetGraphData(const std::vector<float>& values, const Engine::Decimal& minTimeInHours,
                                  const Engine::Decimal& maxTimeInHours, const std::vector<Marker>& buyMarkers,
                                  const std::vector<Marker>& sellMarkers, float markersScale,
                                  float graphLineThickness) {
    // Without samples there is no range: the iterators found below would be the end iterator and
    // must not be read.
    if (values.empty()) {
        if (lineRenderer) {
            lineRenderer->SetPoints({});
        }
        return;
    }
    const auto [lowestAt, highestAt] = std::minmax_element(values.begin(), values.end());
    const float lowest = *lowestAt;
    const float highest = *highestAt;
    if (lineRenderer) {
        std::vector<Engine::Vector2> points;
        points.reserve(values.size());
        const float last = static_cast<float>(values.size() - 1);
        for (std::size_t i = 0; i < values.size(); ++i) {
            // A single sample makes last 0, and 0 / 0 is not a number, so it is put at the left
            // edge. Five samples stand at 0, 0.25, 0.5, 0.75 and 1.
            const float x = values.size() == 1 ? 0.0f : static_cast<float>(i) / last;
            points.push_back({x, Height(values[i], lowest, highest)});
        }
        lineRenderer->SetPoints(std::move(points));
        lineRenderer->SetLineThickness(graphLineThickness);
    }
    PlaceMarkers(buyMarkersPool, buyMarkers, minTimeInHours, maxTimeInHours, lowest, highest, markersScale);
    PlaceMarkers(sellMarkersPool, sellMarkers, minTimeInHours, maxTimeInHours, lowest, highest, markersScale);
}

} // namespace Quelt
