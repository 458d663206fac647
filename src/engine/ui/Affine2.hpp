#pragma once

#include "engine/math/Vector2.hpp"

#include <cmath>
#include <numbers>

namespace Engine {

// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty) for placing interface elements: each element's
// local translation, rotation about z and scale, composed up the parent chain.
struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static constexpr Affine2 Identity() { return {}; }

    // Scale first, then rotate by degrees counter-clockwise, then translate.
    static Affine2 FromPlacement(Vector2 translation, float rotationDegrees, Vector2 scale) {
        const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x, translation.y};
    }

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // this after inner: (this * inner)(p) = this(inner(p)).
    constexpr Affine2 operator*(const Affine2& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse map; a map that collapses the plane (a zero scale) gives the identity, so callers
    // probing a collapsed element get a harmless answer rather than infinities.
    constexpr Affine2 Inverse() const {
        const float det = Determinant();
        if (det == 0.0f) {
            return Identity();
        }
        const float ia = d / det;
        const float ib = -b / det;
        const float ic = -c / det;
        const float id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    constexpr bool IsInvertible() const { return Determinant() != 0.0f; }
};

} // namespace Engine
