#include "files/extended_real.h"

#include <bit>
#include <cstring>

namespace vamora {

namespace {

constexpr int kExtendedBias = 16383;
constexpr int kDoubleBias = 1023;
constexpr std::uint64_t kFraction52 = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

ExtendedBytes Pack(bool negative, int exponent, std::uint64_t significand) {
    ExtendedBytes b{};
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    const unsigned top = (negative ? 0x8000u : 0u) | static_cast<unsigned>(exponent & 0x7FFF);
    b[8] = static_cast<std::uint8_t>(top & 0xFF);
    b[9] = static_cast<std::uint8_t>(top >> 8);
    return b;
}

double FromBits(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

}  // namespace

ExtendedBytes DoubleToExtended(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & kFraction52;

    if (exponent == 0x7FF)  // infinity (fraction 0) or NaN (payload kept in the top bits)
        return Pack(negative, 0x7FFF, kIntegerBit | (fraction << 11));
    if (exponent == 0 && fraction == 0) return Pack(negative, 0, 0);
    if (exponent == 0) {
        // Denormal double: fraction * 2^-1074. The extended format has the range to normalise it.
        const int shift = std::countl_zero(fraction);
        return Pack(negative, kExtendedBias + 63 - 1074 - shift, fraction << shift);
    }
    return Pack(negative, exponent - kDoubleBias + kExtendedBias, kIntegerBit | (fraction << 11));
}

double ExtendedToDouble(const ExtendedBytes& b) {
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i)
        significand = (significand << 8) | b[i];
    const unsigned top = static_cast<unsigned>(b[8]) | (static_cast<unsigned>(b[9]) << 8);
    const bool negative = (top & 0x8000u) != 0;
    const int exponent = static_cast<int>(top & 0x7FFF);
    const std::uint64_t sign = negative ? (std::uint64_t{1} << 63) : 0;

    if (exponent == 0x7FFF) {
        const std::uint64_t fraction = significand & ~kIntegerBit;
        if (fraction == 0) return FromBits(sign | (std::uint64_t{0x7FF} << 52));
        std::uint64_t payload = (fraction >> 11) & kFraction52;
        if (payload == 0) payload = std::uint64_t{1} << 51;  // keep it a NaN
        return FromBits(sign | (std::uint64_t{0x7FF} << 52) | payload);
    }
    if (significand == 0) return FromBits(sign);

    // value = significand * 2^e; an exponent field of 0 has the weight of 1.
    int e = (exponent == 0 ? 1 : exponent) - kExtendedBias - 63;
    const int lz = std::countl_zero(significand);
    significand <<= lz;
    e -= lz;
    const int unbiased = e + 63;  // value = 1.f * 2^unbiased

    if (unbiased > kDoubleBias) return FromBits(sign | (std::uint64_t{0x7FF} << 52));

    if (unbiased >= 1 - kDoubleBias) {
        // Normal double: keep 53 bits, round the 11 dropped bits to nearest, ties to even.
        std::uint64_t mantissa = significand >> 11;
        const std::uint64_t rest = significand & 0x7FF;
        if (rest > 0x400 || (rest == 0x400 && (mantissa & 1) != 0)) ++mantissa;
        int biased = unbiased + kDoubleBias;
        if (mantissa == (std::uint64_t{1} << 53)) {
            mantissa >>= 1;
            ++biased;
        }
        if (biased >= 0x7FF) return FromBits(sign | (std::uint64_t{0x7FF} << 52));
        return FromBits(sign | (static_cast<std::uint64_t>(biased) << 52) |
                        (mantissa & kFraction52));
    }

    // Denormal double: units of 2^-1074. shift > 11 here.
    const int shift = -(e + 1074);
    if (shift > 64) return FromBits(sign);  // below half the smallest denormal
    std::uint64_t mantissa = shift < 64 ? significand >> shift : 0;
    const std::uint64_t rest =
        shift < 64 ? significand & ((std::uint64_t{1} << shift) - 1) : significand;
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (mantissa & 1) != 0)) ++mantissa;
    // A carry into bit 52 yields the smallest normal, which the same bit pattern encodes.
    return FromBits(sign | mantissa);
}

}  // namespace vamora
