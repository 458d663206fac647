#pragma once

// A chosen range (minValue ... maxValue) inside the bounds an editor allows (rangeMin ... rangeMax).
struct RangedFloat {
    float minValue = 0.0f;
    float maxValue = 0.0f;
    float rangeMin = 0.0f;
    float rangeMax = 1.0f;
};
