#pragma once
// Exact conversion between IEEE 754 doubles and the x87 80-bit extended real of the project
// file, done on the bit patterns so the result never depends on what `long double` is on the
// compiler at hand.

#include <array>
#include <cstdint>

namespace vamora {

/// Ten bytes of an 80-bit extended real, little-endian: 8 bytes of significand (explicit
/// integer bit at the top), then 2 bytes holding the sign bit and the 15-bit biased exponent.
using ExtendedBytes = std::array<std::uint8_t, 10>;

/// Widens a double to the 80-bit format. Exact for every double, including denormals,
/// signed zeros, infinities and NaN payloads.
ExtendedBytes DoubleToExtended(double value);

/// Narrows an 80-bit extended real to the nearest double (ties to even). Values beyond the
/// double range become infinities, values below half the smallest denormal become zeros;
/// denormal and unnormal encodings are taken by their mathematical value.
double ExtendedToDouble(const ExtendedBytes& bytes);

}  // namespace vamora
