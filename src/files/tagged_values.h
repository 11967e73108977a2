#pragma once
// The tagged values of the project file: every number, flag and string is preceded by one tag
// byte that says how it is encoded. Multi-byte quantities are little-endian.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vamora {

/// Longest string payload the reader accepts, in bytes (UTF-16 counts two a unit). Names and
/// header lines are short; the limit keeps the largest possible file of given counts finite.
inline constexpr std::size_t kMaxStringBytes = 65536;

/// Tag bytes of the project file.
enum class ValueTag : std::uint8_t {
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,
    ShortString = 6,
    False = 8,
    True = 9,
    LongString = 12,
    WideString = 18,
    Int64 = 19,
    Utf8String = 20,
    Double = 21,
};

/// Appends tagged values to a byte buffer with the writer's encoding rules.
class TaggedWriter {
public:
    /// The smallest of Int8, Int16, Int32 that holds the value.
    void writeInt(std::int32_t value);
    /// Always Extended (the double widened exactly).
    void writeReal(double value);
    void writeBool(bool value);
    /// ShortString / LongString for ASCII, Utf8String or WideString otherwise, by the rule
    /// "UTF-8 shorter than twice the UTF-16 length" (the empty string is a WideString).
    void writeString(const std::string& utf8);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    void put(std::uint8_t b) { bytes_.push_back(b); }
    void putLE(std::uint64_t value, int count);
    std::vector<std::uint8_t> bytes_;
};

/// A damaged or unexpected value; `offset` is where the value starts.
struct FileFormatError : std::runtime_error {
    std::size_t offset;
    FileFormatError(const std::string& what, std::size_t at)
        : std::runtime_error(what), offset(at) {}
};

/// Reads tagged values from a byte buffer; every failure throws FileFormatError, and no read
/// goes past the end of the buffer.
class TaggedReader {
public:
    TaggedReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    /// Int8, Int16 or Int32, sign-extended.
    std::int32_t readInt(const char* what);
    /// An integer that must fit a 16-bit field.
    std::int32_t readInt16(const char* what);
    /// A restraint or release byte 0..255.
    std::uint8_t readByte(const char* what);
    /// An enumeration stored from the low 8 bits of an integer, without a range check.
    std::uint8_t readLow8(const char* what);
    /// A count for 16-bit fields: 0..32767 and at most what the bytes left can hold, when each
    /// item takes at least `minBytesEach` bytes.
    std::int32_t readCount16(const char* what, std::size_t minBytesEach);
    /// The same for a 32-bit count.
    std::int32_t readCount(const char* what, std::size_t minBytesEach);
    /// Extended (rounded to nearest), Double, Int64 or any integer tag.
    double readReal(const char* what);
    bool readBool(const char* what);
    /// Any string form of at most kMaxStringBytes bytes; the result is valid UTF-8.
    std::string readString(const char* what);

    std::size_t offset() const { return pos_; }
    std::size_t remaining() const { return size_ - pos_; }

private:
    std::uint8_t tag(const char* what);
    std::uint64_t takeLE(int count, const char* what);
    void need(std::size_t count, const char* what) const;
    void limit(std::size_t stringBytes, const char* what) const;
    void checkCount(std::int64_t count, const char* what, std::size_t minBytesEach) const;
    [[noreturn]] void fail(const std::string& text, std::size_t at) const;

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::size_t start_ = 0;  // start of the value being read
};

}  // namespace vamora
