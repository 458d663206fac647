/*
 * Holds a rectangle as corner and size and answers point, overlap and intersection questions. The
 * far edges are worked out on demand from corner plus size. The tests expect sizes that are not
 * negative.
 */
#pragma once

#include "engine/math/Vector2.hpp"

#include <algorithm>

namespace Engine {

// An axis-aligned rectangle given by its minimum corner and its size (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h) : x(xValue), y(yValue), width(w), height(h) {}
    // A max below min passes straight through as a negative size.
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }

    // All four edges count as inside, so a point on an edge shared by two rectangles lies in both.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    // The comparisons are strict: rectangles that only touch along an edge do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }
    // The common part of two rectangles; empty (zero size) when they do not meet.
    constexpr Rect Intersection(const Rect& other) const {
        const float minX = std::max(x, other.x);
        const float minY = std::max(y, other.y);
        const float maxX = std::min(XMax(), other.XMax());
        const float maxY = std::min(YMax(), other.YMax());
        // Missing on one axis is enough to zero both sizes. Spans 0 ... 4 and 6 ... 9 give a
        // corner at 6.
        if (maxX <= minX || maxY <= minY) {
            return {minX, minY, 0.0f, 0.0f};
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
