// The money number against the raw GMP integer operations it is built from, on
// values of 20 to 40 digits (1 to 40 for the normal form).
#include "game/money/BigRational.hpp"
#include "game/money/MoneyString.hpp"

#include <benchmark/benchmark.h>
#include <gmpxx.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Quelt::BigRational;

// Pairs of operands: 20 to 40 significant digits, 0 to 15 of them after the point.
struct Operands {
    std::vector<BigRational> left;
    std::vector<BigRational> right;
};

const Operands& MoneyOperands() {
    static const Operands operands = [] {
        Operands result;
        const std::vector<std::string> texts = {
            "12345678901234567890",
            "98765432109876543210.12",
            "3141592653589793238462.643383279502884",
            "2718281828459045235360287471352662497757",
            "161803398874989484820458683436.5637",
            "-57721566490153286060651209.008240243104215",
            "14142135623730950488016887242096.98",
            "-17320508075688772935274463415058723.66",
        };
        for (std::size_t i = 0; i < texts.size(); ++i) {
            result.left.emplace_back(texts[i]);
            result.right.emplace_back(texts[(i + 3) % texts.size()]);
        }
        return result;
    }();
    return operands;
}

// The same operands as raw integers, each pair brought to one scale as addition does.
struct RawOperands {
    std::vector<mpz_class> left;
    std::vector<mpz_class> right;
    std::vector<unsigned long> alignLeft;
    std::vector<unsigned long> alignRight;
};

unsigned long Pow10(int exponent) {
    unsigned long value = 1;
    for (int i = 0; i < exponent; ++i) {
        value *= 10;
    }
    return value;
}

const RawOperands& Raw() {
    static const RawOperands raw = [] {
        RawOperands result;
        const Operands& money = MoneyOperands();
        for (std::size_t i = 0; i < money.left.size(); ++i) {
            const BigRational& a = money.left[i];
            const BigRational& b = money.right[i];
            result.left.push_back(a.UnscaledValue().Raw());
            result.right.push_back(b.UnscaledValue().Raw());
            const int scale = std::max(a.Scale(), b.Scale());
            result.alignLeft.push_back(Pow10(scale - a.Scale()));
            result.alignRight.push_back(Pow10(scale - b.Scale()));
        }
        return result;
    }();
    return raw;
}

constexpr std::size_t kPairs = 8;

void BigRationalAdd(benchmark::State& state) {
    const Operands& operands = MoneyOperands();
    std::size_t i = 0;
    for (auto _ : state) {
        BigRational sum = operands.left[i] + operands.right[i];
        benchmark::DoNotOptimize(sum);
        i = (i + 1) % kPairs;
    }
}
BENCHMARK(BigRationalAdd);

// Scaling the operand of the smaller scale, then one addition into a new integer.
void RawAdd(benchmark::State& state) {
    const RawOperands& raw = Raw();
    std::size_t i = 0;
    for (auto _ : state) {
        mpz_class sum;
        if (raw.alignLeft[i] != 1) {
            mpz_mul_ui(sum.get_mpz_t(), raw.left[i].get_mpz_t(), raw.alignLeft[i]);
            mpz_add(sum.get_mpz_t(), sum.get_mpz_t(), raw.right[i].get_mpz_t());
        } else {
            mpz_mul_ui(sum.get_mpz_t(), raw.right[i].get_mpz_t(), raw.alignRight[i]);
            mpz_add(sum.get_mpz_t(), sum.get_mpz_t(), raw.left[i].get_mpz_t());
        }
        benchmark::DoNotOptimize(sum);
        i = (i + 1) % kPairs;
    }
}
BENCHMARK(RawAdd);

void BigRationalMultiply(benchmark::State& state) {
    const Operands& operands = MoneyOperands();
    std::size_t i = 0;
    for (auto _ : state) {
        BigRational product = operands.left[i] * operands.right[i];
        benchmark::DoNotOptimize(product);
        i = (i + 1) % kPairs;
    }
}
BENCHMARK(BigRationalMultiply);

// One multiplication into a new integer.
void RawMultiply(benchmark::State& state) {
    const RawOperands& raw = Raw();
    std::size_t i = 0;
    for (auto _ : state) {
        mpz_class product;
        mpz_mul(product.get_mpz_t(), raw.left[i].get_mpz_t(), raw.right[i].get_mpz_t());
        benchmark::DoNotOptimize(product);
        i = (i + 1) % kPairs;
    }
}
BENCHMARK(RawMultiply);

void BigRationalDivide(benchmark::State& state) {
    const Operands& operands = MoneyOperands();
    std::size_t i = 0;
    for (auto _ : state) {
        BigRational quotient = operands.left[i] / operands.right[i];
        benchmark::DoNotOptimize(quotient);
        i = (i + 1) % kPairs;
    }
}
BENCHMARK(BigRationalDivide);

// Scaling the dividend by 10^15, then one truncating division into a new integer.
void RawDivide(benchmark::State& state) {
    const RawOperands& raw = Raw();
    const unsigned long shift = Pow10(15);
    std::size_t i = 0;
    for (auto _ : state) {
        mpz_class quotient;
        mpz_mul_ui(quotient.get_mpz_t(), raw.left[i].get_mpz_t(), shift);
        mpz_tdiv_q(quotient.get_mpz_t(), quotient.get_mpz_t(), raw.right[i].get_mpz_t());
        benchmark::DoNotOptimize(quotient);
        i = (i + 1) % kPairs;
    }
}
BENCHMARK(RawDivide);

// Unscaled values and scales whose normal form strips trailing zeros: none, a few, a run
// longer than nineteen digits, and zeros that reach past the point and stay.
struct Scaled {
    std::vector<Engine::BigInteger> unscaled;
    std::vector<int> scale;
};

const Scaled& TrailingZeroOperands() {
    static const Scaled operands = [] {
        Scaled result;
        const std::vector<std::pair<std::string, int>> values = {
            {"7", 0},
            {"2500000000000000", 15},
            {"-123456789012345678901234567890123456789", 15},
            {"1234567890123456789012345678901234567890", 20},
            {"1000000000000000000000000000000000000000", 39},
            {"-98765432109876543210000000000000000000", 25},
            {"31415926500000", 3},
            {"-1250000000000000000000000000000", 30},
        };
        for (const auto& [digits, scale] : values) {
            result.unscaled.push_back(Engine::BigInteger::Parse(digits));
            result.scale.push_back(scale);
        }
        return result;
    }();
    return operands;
}

void BigRationalNormalForm(benchmark::State& state) {
    const Scaled& operands = TrailingZeroOperands();
    std::size_t i = 0;
    for (auto _ : state) {
        BigRational value(operands.unscaled[i], operands.scale[i]);
        benchmark::DoNotOptimize(value);
        i = (i + 1) % kPairs;
    }
}
BENCHMARK(BigRationalNormalForm);

// The copy of the integer alone, which the constructor makes before the normal form.
void RawCopy(benchmark::State& state) {
    const Scaled& operands = TrailingZeroOperands();
    std::size_t i = 0;
    for (auto _ : state) {
        mpz_class value(operands.unscaled[i].Raw());
        benchmark::DoNotOptimize(value);
        i = (i + 1) % kPairs;
    }
}
BENCHMARK(RawCopy);

void MoneyString(benchmark::State& state) {
    const Operands& operands = MoneyOperands();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = Quelt::GetMoneyString(operands.left[i], true, true);
        benchmark::DoNotOptimize(text);
        i = (i + 1) % kPairs;
    }
}
BENCHMARK(MoneyString);

// The digits of the integer alone, the largest part of the money text.
void RawToDecimalText(benchmark::State& state) {
    const RawOperands& raw = Raw();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = raw.left[i].get_str();
        benchmark::DoNotOptimize(text);
        i = (i + 1) % kPairs;
    }
}
BENCHMARK(RawToDecimalText);

} // namespace
