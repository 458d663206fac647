/*
 * Works out where scrolled content may be and how it moves, one call at a time and without keeping
 * any state. Callers widen the content bounds first, since the edge correction relies on content
 * being at least as large as the viewport. The correction then feeds either the rubber band,
 * during a drag, or the spring, after it. Speed stays with the caller and is updated through a
 * reference.
 */
#include "engine/ui/ScrollMotion.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::ScrollMotion {

Rect ExpandedContentBounds(const Rect& view, const Rect& content, Vector2 contentPivot) {
    Rect bounds = content;
    const float excessX = view.width - content.width;
    if (excessX > 0.0f) {
        // The pivot point stays put: content 40 wide at x 10 with pivot 0.25, in a view 100 wide,
        // becomes x -5 and width 100, with the pivot still at 20.
        bounds.x -= excessX * contentPivot.x;
        bounds.width = view.width;
    }
    const float excessY = view.height - content.height;
    if (excessY > 0.0f) {
        bounds.y -= excessY * contentPivot.y;
        bounds.height = view.height;
    }
    return bounds;
}

Vector2 OverstretchOffset(const Rect& view, const Rect& content, bool horizontal, bool vertical, Vector2 delta,
                          ScrollMovement movement) {
    Vector2 offset;
    if (movement == ScrollMovement::Unrestricted) {
        return offset;
    }
    constexpr float tolerance = 0.001f;
    if (horizontal) {
        const float toMin = view.x - (content.x + delta.x);
        const float toMax = view.XMax() - (content.XMax() + delta.x);
        // A negative toMin is a gap at the near edge, a positive toMax one at the far edge.
        // Content no smaller than the view cannot show both at once.
        if (toMin < -tolerance) {
            offset.x = toMin;
        } else if (toMax > tolerance) {
            offset.x = toMax;
        }
    }
    if (vertical) {
        const float toMin = view.y - (content.y + delta.y);
        const float toMax = view.YMax() - (content.YMax() + delta.y);
        if (toMax > tolerance) {
            offset.y = toMax;
        } else if (toMin < -tolerance) {
            offset.y = toMin;
        }
    }
    return offset;
}

float RubberDelta(float overstretch, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // The result approaches viewSize but does not grow past it: 50 beyond the edge of a view 100
    // wide gives about 21.6.
    const float held = (1.0f - 1.0f / (std::abs(overstretch) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overstretch < 0.0f ? -held : held;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for positive steps, so a long frame cannot
    // make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

void Release(float& position, float& velocity, float offset, float deltaTime, const ScrollMotionSettings& settings) {
    // Clamped content falls through to the glide even when out of bounds; the caller has to
    // correct the position afterwards.
    if (settings.movement == ScrollMovement::Elastic && offset != 0.0f) {
        float speed = velocity;
        position = SmoothDamp(position, position + offset, speed, settings.elasticity, deltaTime);
        velocity = std::abs(speed) < 1.0f ? 0.0f : speed;
        return;
    }
    if (!settings.inertia) {
        velocity = 0.0f;
        return;
    }
    // Raising the rate to the elapsed time makes the slowdown independent of frame rate: at 0.135,
    // a speed of 1000 is 135 after one second, however many frames that took.
    velocity *= std::pow(settings.decelerationRate, deltaTime);
    if (std::abs(velocity) < 1.0f) {
        velocity = 0.0f;
    }
    position += velocity * deltaTime;
}

float NormalizedPosition(float viewMin, float viewSize, float contentMin, float contentSize) {
    const float hidden = contentSize - viewSize;
    if (hidden <= 0.0f) {
        return viewMin > contentMin ? 1.0f : 0.0f;
    }
    return (viewMin - contentMin) / hidden;
}

float MoveForNormalizedPosition(float value, float viewMin, float viewSize, float contentMin, float contentSize) {
    const float hidden = contentSize - viewSize;
    // Inverse of NormalizedPosition: with the view at 0, size 100, and content size 300, a value
    // of 0.25 wants the content's near edge at -50. Values outside 0 to 1 are not clamped.
    const float wantedMin = viewMin - value * hidden;
    return wantedMin - contentMin;
}

} // namespace Engine::ScrollMotion
