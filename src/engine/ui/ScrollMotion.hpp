#pragma once

#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"

namespace Engine {

// How far content may leave the viewport: freely, back on a spring once let go, or never.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

struct ScrollMotionSettings {
    ScrollMovement movement = ScrollMovement::Elastic;
    // Time the spring takes to bring overstretched content back, in seconds.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the speed left after one second of free gliding.
    float decelerationRate = 0.135f;
};

// The arithmetic of a scroll view, free of any scene: bounds, overstretch, rubber band, spring and glide.
// Bounds are in the viewport's space; positions are the content's anchored position.
namespace ScrollMotion {

// Content smaller than the viewport counts as viewport-sized, grown around its pivot, so it rests in place.
Rect ExpandedContentBounds(const Rect& view, const Rect& content, Vector2 contentPivot);

// The move that brings content (after moving it by delta) back inside the viewport on the enabled axes;
// zero where it already is, or for unrestricted movement.
Vector2 OverstretchOffset(const Rect& view, const Rect& content, bool horizontal, bool vertical, Vector2 delta,
                          ScrollMovement movement);

// How much of a drag beyond the edge is held back: the further out, the harder it pulls.
float RubberDelta(float overstretch, float viewSize);

// A critically damped spring towards target; velocity is carried from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// One axis of content that is not being dragged, for one frame: springs back by offset when elastic and out
// of bounds, else glides with inertia. Velocities below one unit a second stop.
void Release(float& position, float& velocity, float offset, float deltaTime, const ScrollMotionSettings& settings);

// 0 when the content's near edge meets the viewport's, 1 at the far edge. Content no larger than the viewport
// reads 0 or 1 depending on which side it sticks out.
float NormalizedPosition(float viewMin, float viewSize, float contentMin, float contentSize);
// The move of the content that puts it at a normalised position.
float MoveForNormalizedPosition(float value, float viewMin, float viewSize, float contentMin, float contentSize);

} // namespace ScrollMotion

} // namespace Engine
