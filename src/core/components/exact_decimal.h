#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quavis {

namespace exact_decimal_detail {

// Powers of ten that a long double holds exactly: 10^k = 5^k * 2^k, and 5^27 still fits in the 64-bit
// significand.
inline constexpr int kExactPowers = 27;
inline constexpr std::array<long double, kExactPowers + 1> kPowersOfTen = [] {
    std::array<long double, kExactPowers + 1> powers{};
    long double p = 1;
    for (long double& v : powers) {
        v = p;
        p *= 10;
    }
    return powers;
}();

} // namespace exact_decimal_detail

// The usual number (at most 19 significant digits, a small decimal exponent) read without strtold at the
// start of [begin, end): its digits as an integer and the power of ten are both exact in a long double, so
// one multiplication or division rounds once, correctly, to the value ParseDecimalText gives. Returns the
// end of the number's text, or nullptr when the start is not such a number (ParseDecimalText decides).
// Inline: it is the inner loop of reading result files.
[[gnu::always_inline]] inline const char* ScanExactDecimal(const char* p, const char* end, long double& value)
{
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // Every digit, leading zeros included, goes into the integer; more than 19 digits are left to strtold.
    std::uint64_t mantissa = 0;
    int digits = 0; // digits read, integral and fractional
    int scale = 0;  // decimal exponent taken off by fractional digits
    for (; p < end; ++p, ++digits) {
        const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (d > 9) break;
        mantissa = mantissa * 10 + d;
    }
    if (p < end && *p == '.') {
        const char* const fraction = ++p;
        for (; p < end; ++p) {
            const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
            if (d > 9) break;
            mantissa = mantissa * 10 + d;
        }
        scale = -static_cast<int>(p - fraction);
        digits -= scale;
    }
    if (digits > 19) return nullptr;
    if (digits == 0) return nullptr;
    int exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p < end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
        if (p == end || static_cast<unsigned>(static_cast<unsigned char>(*p) - unsigned{'0'}) > 9) return nullptr;
        for (; p < end && static_cast<unsigned>(static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p) {
            if (exponent > 100000) return nullptr;
            exponent = exponent * 10 + (*p - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    const int power = exponent + scale;
    long double magnitude = 0;
    if (mantissa == 0) magnitude = 0;
    else if (power >= 0 && power <= exact_decimal_detail::kExactPowers)
        magnitude = static_cast<long double>(mantissa) * exact_decimal_detail::kPowersOfTen[static_cast<std::size_t>(power)];
    else if (power < 0 && power >= -exact_decimal_detail::kExactPowers)
        magnitude = static_cast<long double>(mantissa) / exact_decimal_detail::kPowersOfTen[static_cast<std::size_t>(-power)];
    else return nullptr;
    value = negative ? -magnitude : magnitude;
    return p;
}

} // namespace quavis
