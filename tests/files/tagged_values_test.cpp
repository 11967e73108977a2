// Encoding of single values: the writer's byte-exact forms, the reader's accepted tags, the
// exact 80-bit conversion and the text decodings.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "files/extended_real.h"
#include "files/tagged_values.h"
#include "files/text_codec.h"

namespace vamora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Encodes one integer alone and returns the writer's bytes, so a test can compare them with an
// exact tag and payload.
Bytes Ints(std::int32_t v) {
    TaggedWriter w;
    w.writeInt(v);
    return w.bytes();
}

// Encodes one string alone, like Ints does for integers.
Bytes Str(const std::string& s) {
    TaggedWriter w;
    w.writeString(s);
    return w.bytes();
}

TEST(TaggedWriter, IntegersUseTheSmallestTag) {
    struct Case {
        std::int32_t value;
        Bytes bytes;
    };
    // Integers are little-endian after the tag. Values in -128..127 take tag 2 with one byte,
    // -32768..32767 take tag 3 with two, and the rest take tag 4 with four. 128 and -32769 are the
    // first values that need the next larger form: 128 becomes {3, 0x80, 0x00}.
    const Case cases[] = {
        {200, {3, 0xC8, 0x00}},
        {-1, {2, 0xFF}},
        {40000, {4, 0x40, 0x9C, 0x00, 0x00}},
        {127, {2, 0x7F}},
        {-128, {2, 0x80}},
        {128, {3, 0x80, 0x00}},
        {-32768, {3, 0x00, 0x80}},
        {32768, {4, 0x00, 0x80, 0x00, 0x00}},
        {-32769, {4, 0xFF, 0x7F, 0xFF, 0xFF}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ints(c.value), c.bytes) << c.value;
}

// The expectations fix four forms. Tag 6 has a one-byte length for ASCII up to 255 characters. Tag
// 12 has a four-byte length for longer ASCII. Tag 20 has a four-byte count of UTF-8 bytes. Tag 18
// has a four-byte count of 16-bit units, each written little-endian. The empty string takes tag
// 18.
TEST(TaggedWriter, StringsTakeTheFourForms) {
    const std::string caron = "KRU\xC5\xA0KA";  // "KRUŠKA": 6 characters, 7 UTF-8 bytes
    const std::string threeByte = "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC";  // three euro signs
    EXPECT_EQ(Str(""), (Bytes{18, 0, 0, 0, 0}));
    EXPECT_EQ(Str("CASE1"), (Bytes{6, 5, 'C', 'A', 'S', 'E', '1'}));
    // The length 7 counts UTF-8 bytes, not the 6 characters.
    EXPECT_EQ(Str(caron), (Bytes{20, 7, 0, 0, 0, 'K', 'R', 'U', 0xC5, 0xA0, 'K', 'A'}));
    // Each euro sign is one 16-bit unit, 0x20AC, written low byte first: three units give the
    // length 3.
    EXPECT_EQ(Str(threeByte), (Bytes{18, 3, 0, 0, 0, 0xAC, 0x20, 0xAC, 0x20, 0xAC, 0x20}));
    const Bytes longAscii = Str(std::string(256, 'x'));
    // At 256 characters the one-byte length no longer fits, so the form changes to tag 12 with the
    // four-byte length 256.
    EXPECT_EQ(Bytes(longAscii.begin(), longAscii.begin() + 5), (Bytes{12, 0, 1, 0, 0}));
    EXPECT_EQ(longAscii.size(), 5u + 256u);
    EXPECT_EQ(Str(std::string(255, 'x'))[0], 6);
}

TEST(TaggedWriter, RealIsTheExactExtendedForm) {
    // 0.05 is the double 0x3FA999999999999A: exponent -5 -> 16378 = 0x3FFA, significand
    // 1.999999999999A (hex) shifted to an explicit integer bit: 0xCCCCCCCCCCCCD000.
    TaggedWriter w;
    w.writeReal(0.05);
    // After tag 5 come the eight significand bytes, low byte first, then the two exponent bytes
    // 0x3FFA.
    EXPECT_EQ(w.bytes(), (Bytes{5, 0x00, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFA, 0x3F}));
}

// The hardware's 80-bit type is the reference where it exists (x86): the code itself never
// relies on it.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
ExtendedBytes HardwareExtended(long double v) {
    // On x86 the first ten bytes of a long double hold the 80-bit value, so copying them gives the
    // hardware's encoding to compare with.
    ExtendedBytes b{};
    std::memcpy(b.data(), &v, b.size());
    return b;
}

TEST(ExtendedReal, WideningMatchesTheHardwareAndNarrowsBackExactly) {
    // The list covers both zeros, denormals, the normal/denormal boundary at DBL_MIN, the extremes
    // and both infinities. Widening must match the hardware, and narrowing must return the same 64
    // bits.
    const double values[] = {0.0,
                             -0.0,
                             0.05,
                             1.0 / 3.0,
                             -2.5e-7,
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min() * 12345,
                             DBL_MIN,
                             DBL_MIN * (1 - DBL_EPSILON),
                             DBL_MAX,
                             -DBL_MAX,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             1e300,
                             1e-300};
    for (double v : values) {
        const ExtendedBytes e = DoubleToExtended(v);
        EXPECT_EQ(e, HardwareExtended(static_cast<long double>(v))) << v;
        const double back = ExtendedToDouble(e);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v)) << v;
    }
    // NaN cannot be compared with ==, so its bit pattern is compared instead: the quiet NaN must
    // survive the round trip unchanged.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ExtendedToDouble(DoubleToExtended(nan))),
              std::bit_cast<std::uint64_t>(nan));
}

TEST(ExtendedReal, NarrowingRoundsLikeTheHardware) {
    // Random canonical 80-bit values over the whole exponent range, with the rounding cases
    // (ties, carries, the denormal boundary) drawn often by using short significands.
    std::mt19937_64 rng(12345);
    // 200000 random values are each narrowed by the code and by the hardware. The first mismatch
    // stops the test and prints its exponent and significand.
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t sig = rng();
        // A double keeps 53 of the 64 significand bits, so bits 0..10 are dropped. Clearing bits
        // 0..9 leaves only the round bit, bit 10, so a set bit 10 makes an exact tie.
        if (i % 3 == 0) sig &= ~std::uint64_t{0x3FF};  // exact ties and near-ties
        // Setting all eleven dropped bits forces rounding up. When the kept bits are all ones,
        // that carries into the exponent.
        if (i % 5 == 0) sig |= 0x7FF;                  // carries out of the kept bits
        const int exponent =
            i % 2 ? static_cast<int>(rng() % 0x7FFF)
                  : 16383 - 1100 + static_cast<int>(rng() % 2200);  // the double's range
        // Exponent 0 needs a clear integer bit and any other exponent a set one, so every value
        // built here is canonical.
        if (exponent == 0)
            sig &= ~(std::uint64_t{1} << 63);
        else
            sig |= std::uint64_t{1} << 63;
        ExtendedBytes e{};
        for (int k = 0; k < 8; ++k)
            e[k] = static_cast<std::uint8_t>(sig >> (8 * k));
        // Every seventh value gets the sign bit, bit 15 of the top word, so negative inputs round
        // the same way.
        const unsigned top = static_cast<unsigned>(exponent) | (i % 7 == 0 ? 0x8000u : 0u);
        e[8] = static_cast<std::uint8_t>(top);
        e[9] = static_cast<std::uint8_t>(top >> 8);
        long double hw;
        // Loads the same ten bytes into the hardware type, so both conversions start from one
        // identical value.
        std::memcpy(&hw, e.data(), 10);
        const double expected = static_cast<double>(hw);
        const double got = ExtendedToDouble(e);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
            << "exponent " << exponent << " significand " << std::hex << sig;
    }
}
#endif

TEST(ExtendedReal, NarrowingTiesGoToEven) {
    // 1 + 2^-53 lies halfway between 1 and 1 + 2^-52: even is 1. 1 + 3*2^-53 lies halfway
    // between 1 + 2^-52 and 1 + 2^-51: even is 1 + 2^-51.
    auto make = [](std::uint64_t sig, unsigned exponent) {
        ExtendedBytes e{};
        for (int k = 0; k < 8; ++k)
            e[k] = static_cast<std::uint8_t>(sig >> (8 * k));
        e[8] = static_cast<std::uint8_t>(exponent);
        e[9] = static_cast<std::uint8_t>(exponent >> 8);
        return e;
    };
    const std::uint64_t one = std::uint64_t{1} << 63;
    // Bit 10 lies 53 places below bit 63, so one | (1u << 10) is 1 + 2^-53.
    EXPECT_EQ(ExtendedToDouble(make(one | (1u << 10), 16383)), 1.0);
    EXPECT_EQ(ExtendedToDouble(make(one | (3u << 10), 16383)), 1.0 + std::ldexp(1.0, -51));
    // 2^-1075 is half the smallest denormal: ties to even gives 0; 3*2^-1076 gives 2^-1074.
    EXPECT_EQ(ExtendedToDouble(make(one, 16383 - 1075)), 0.0);
    // one >> 1 adds half the integer bit: 1.5 * 2^-1075 = 3 * 2^-1076.
    EXPECT_EQ(ExtendedToDouble(make(one | (one >> 1), 16383 - 1075)),
              std::numeric_limits<double>::denorm_min());
    // Beyond the double range: infinity.
    EXPECT_EQ(ExtendedToDouble(make(one, 16383 + 1024)), std::numeric_limits<double>::infinity());
}

// Reads one real value; "x" is only the field name for error messages.
double ReadRealFrom(const Bytes& b) {
    TaggedReader r(b.data(), b.size());
    return r.readReal("x");
}

TEST(TaggedReader, RealsAcceptEveryNumericTag) {
    const double d = 0.1;
    // Tag 21 carries the raw 64-bit pattern of a double, low byte first.
    Bytes dbl{21};
    const auto bits = std::bit_cast<std::uint64_t>(d);
    for (int i = 0; i < 8; ++i)
        dbl.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    EXPECT_EQ(ReadRealFrom(dbl), 0.1);
    // The integer tags are read as signed: 0xFE under tag 2 is -2, and eight 0xFF bytes under tag
    // 19 are -1.
    EXPECT_EQ(ReadRealFrom({2, 0xFE}), -2.0);
    EXPECT_EQ(ReadRealFrom({3, 0x10, 0x27}), 10000.0);
    EXPECT_EQ(ReadRealFrom({4, 0x40, 0x9C, 0, 0}), 40000.0);
    EXPECT_EQ(ReadRealFrom({19, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), -1.0);
    // A string tag is refused where a real is expected, even when the text would read as a number.
    EXPECT_THROW(ReadRealFrom({6, 1, '1'}), FileFormatError);
    // A tag alone with no payload is refused.
    EXPECT_THROW(ReadRealFrom({9}), FileFormatError);
    EXPECT_THROW(ReadRealFrom({5, 0, 0, 0}), FileFormatError);  // cut inside the value
}

TEST(TaggedReader, IntegersRefuseOtherTagsAndCheckFieldRanges) {
    // The bytes are 1.0 in the extended form. readInt refuses a real tag instead of converting it.
    const Bytes real{5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};  // 1.0 as Extended
    TaggedReader r1(real.data(), real.size());
    EXPECT_THROW(r1.readInt("x"), FileFormatError);
    const Bytes b300 = Ints(300);
    TaggedReader r2(b300.data(), b300.size());
    // 300 fits the integer encoding but not the 0..255 range of a byte field, so readByte throws.
    EXPECT_THROW(r2.readByte("Rx"), FileFormatError);
    const Bytes big = Ints(40000);
    TaggedReader r3(big.data(), big.size());
    // 40000 is outside -32768..32767, so readInt16 refuses it.
    EXPECT_THROW(r3.readInt16("JI"), FileFormatError);
    const Bytes low = Ints(0x1FF);
    TaggedReader r4(low.data(), low.size());
    // readLow8 does not range-check: it keeps the low eight bits, so 0x1FF gives 0xFF.
    EXPECT_EQ(r4.readLow8("VrstaOpt"), 0xFF);
    // A count that the rest of the buffer cannot hold is refused before anything is allocated.
    const Bytes count = Ints(30000);
    TaggedReader r5(count.data(), count.size());
    // Nothing follows the count, so 30000 entries cannot fit in what is left and the count is
    // refused.
    EXPECT_THROW(r5.readCount16("n", 2), FileFormatError);
}

TEST(TaggedReader, StringsDecodeEachForm) {
    struct Case {
        Bytes bytes;
        std::string text;
    };
    // Tag 6 text is read as Windows-1250 and converted to UTF-8. Invalid UTF-8 and lone surrogates
    // each become U+FFFD, the replacement character. A surrogate pair becomes one four-byte UTF-8
    // character.
    const Case cases[] = {
        {{6, 3, 0x8A, 'a', 0xE8},
         "\xC5\xA0"
         "a\xC4\x8D"},                                                   // Windows-1250 "Šač"
        {{12, 2, 0, 0, 0, 'o', 'k'}, "ok"},                              // long form
        {{20, 2, 0, 0, 0, 0xC4, 0x8D}, "\xC4\x8D"},                      // UTF-8 "č"
        {{20, 2, 0, 0, 0, 0xC4, 'x'}, "\xEF\xBF\xBDx"},                  // broken UTF-8
        {{18, 1, 0, 0, 0, 0x0D, 0x01}, "\xC4\x8D"},                      // UTF-16 "č"
        {{18, 1, 0, 0, 0, 0x00, 0xD8}, "\xEF\xBF\xBD"},                  // lone surrogate
        {{18, 2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE}, "\xF0\x9F\x98\x80"},  // surrogate pair
    };
    for (const auto& c : cases) {
        TaggedReader r(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(r.readString("s"), c.text);
        // remaining() of 0 shows that each read consumed exactly its value's bytes, including the
        // length field.
        EXPECT_EQ(r.remaining(), 0u);
    }
    // These are a length of 5 with one byte present, a huge UTF-16 length, a four-byte length cut
    // after one byte, and an integer tag where a string is expected. Each must throw, not read
    // past the buffer.
    const Bytes truncated[] = {{6, 5, 'a'}, {18, 0xFF, 0xFF, 0xFF, 0xFF, 0}, {12, 1, 0}, {2, 1}};
    for (const auto& b : truncated) {
        TaggedReader r(b.data(), b.size());
        EXPECT_THROW(r.readString("s"), FileFormatError);
    }
}

TEST(TextCodec, Windows1250RoundTripsItsLetters) {
    const std::string letters = "\x8A\x8E\x9A\x9E\xC8\xE8\xC6\xE6\xD0\xF0";  // ŠŽšžČčĆćĐđ
    // Each of the ten letters becomes a two-byte UTF-8 sequence.
    const std::string utf8 = Cp1250ToUtf8(letters);
    EXPECT_EQ(utf8,
              "\xC5\xA0\xC5\xBD\xC5\xA1\xC5\xBE\xC4\x8C\xC4\x8D\xC4\x86\xC4\x87\xC4\x90\xC4\x91");
    // Converting back gives the original bytes, so these letters round-trip both ways.
    EXPECT_EQ(Utf8ToCp1250(utf8, 100), letters);
    // A character the code page lacks becomes a single '?', and the characters after it go on
    // converting.
    EXPECT_EQ(Utf8ToCp1250("\xE6\x97\xA5x", 100), "?x");  // no such letter in the code page
}

}  // namespace
}  // namespace vamora
