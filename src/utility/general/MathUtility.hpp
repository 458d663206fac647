#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

#include <map>
#include <utility>
#include <vector>

namespace Quelt::Utility {

class MathUtility {
public:
    // (value - min) / (max - min), not clamped. Works on any number type with exact division
    // (the game uses decimals); min equal to max is the number type's division by zero.
    template <typename Number> static Number InverseLerp(const Number& min, const Number& max, const Number& value) {
        return (value - min) / (max - min);
    }

    static float Remap(float inMin, float inMax, float outMin, float outMax, float value);
    // Always in 0 ... mod - 1 for a positive mod. A mod of 0 throws std::invalid_argument.
    static int Mod(int value, int mod);
    static float Mod(float value, float mod);
    // Moves value into [min, max] by whole steps of (max - min). max must exceed min
    // (std::invalid_argument otherwise); a value that is not finite comes back unchanged.
    static float RepeatRange(float min, float max, float value);
    // Rounded to that many decimal places, exact halves to the even neighbour.
    static float Round(float value, int decimalPlaces);
    // Sum of value x weight over the sum of weights; 0 when the weights sum to 0.
    static float GetWeightedAverage(const std::vector<std::pair<float, float>>& valuesAndWeights);
    // Population standard deviation; an empty sequence throws std::invalid_argument.
    static float StandardDeviation(const std::vector<float>& values);
    static bool AreValuesSimilar(float a, float b, float epsilon);
    // Euclid's remainder method on non-negative numbers; a = 0 gives b, b = 0 gives a.
    static int GreatestCommonDenominator(int a, int b);
    // All positive divisors in ascending order, computed once per number. A number below 1
    // throws std::invalid_argument.
    static const std::vector<int>& FindFactors(int number);

    static Engine::Vector3 Inverse(Engine::Vector3 vector);
    // Counter-clockwise by angle degrees.
    static Engine::Vector2 Rotated(Engine::Vector2 vector, float angle);
    static Engine::Vector2 FlippedY(Engine::Vector2 vector) { return {vector.x, -vector.y}; }
    static Engine::Vector3 GetClosestPointOnFiniteLine(Engine::Vector3 point, Engine::Vector3 lineStart,
                                                       Engine::Vector3 lineEnd);

private:
    static std::map<int, std::vector<int>> cachedFactors;
};

} // namespace Quelt::Utility
