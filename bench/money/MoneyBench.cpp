// The money number against the raw GMP integer operations it is built from, on
// values of 20 to 40 digits.
#include "game/money/BigRational.hpp"
#include "game/money/MoneyString.hpp"

#include <benchmark/benchmark.h>
#include <gmpxx.h>
#include <string>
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
