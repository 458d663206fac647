#pragma once

// The bounds an editor offers for a RangedFloat field; nothing reads it at run time.
class MinMaxRangeAttribute {
public:
    constexpr MinMaxRangeAttribute(float min, float max) : min(min), max(max) {}
    constexpr float Min() const { return min; }
    constexpr float Max() const { return max; }

private:
    float min;
    float max;
};
