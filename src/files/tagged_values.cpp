/*
 * Encodes and decodes the project file's stream of tagged values. TaggedWriter appends one tag
 * byte and a little-endian payload for each value, choosing the shortest integer and string forms.
 * TaggedReader walks the same stream with a cursor. At each tag it records where the value starts,
 * so every FileFormatError points there. It checks each length against the bytes left before it
 * reads them. The reader accepts more forms than the writer produces: Double, Int64 and integer
 * tags also count as reals.
 */
#include "files/tagged_values.h"

#include <bit>
#include <cstring>

#include "files/extended_real.h"
#include "files/text_codec.h"

namespace vamora {

// ---- writer -------------------------------------------------------------------------------

void TaggedWriter::putLE(std::uint64_t value, int count) {
    // Low byte first. Example: 0x1234 with count 2 puts 0x34, then 0x12.
    for (int i = 0; i < count; ++i)
        put(static_cast<std::uint8_t>(value >> (8 * i)));
}

void TaggedWriter::writeInt(std::int32_t value) {
    // Only the low bytes of the two's-complement bits are stored, and readInt sign-extends them
    // back. Example: -2 becomes Int8 0xFE, and 300 becomes Int16 0x2C 0x01.
    const auto bits = static_cast<std::uint32_t>(value);
    if (value >= -128 && value <= 127) {
        put(static_cast<std::uint8_t>(ValueTag::Int8));
        putLE(bits, 1);
    } else if (value >= -32768 && value <= 32767) {
        put(static_cast<std::uint8_t>(ValueTag::Int16));
        putLE(bits, 2);
    } else {
        put(static_cast<std::uint8_t>(ValueTag::Int32));
        putLE(bits, 4);
    }
}

void TaggedWriter::writeReal(double value) {
    put(static_cast<std::uint8_t>(ValueTag::Extended));
    const ExtendedBytes e = DoubleToExtended(value);
    bytes_.insert(bytes_.end(), e.begin(), e.end());
}

void TaggedWriter::writeBool(bool value) {
    put(static_cast<std::uint8_t>(value ? ValueTag::True : ValueTag::False));
}

void TaggedWriter::writeString(const std::string& text) {
    const std::string u = SanitizeUtf8(text);
    const std::u16string w = Utf8ToUtf16(u);
    // Example: "čaj" has 4 UTF-8 bytes and 3 UTF-16 units. Since 4 < 6, it goes on to the
    // Utf8String form. "č" alone has 2 bytes and 1 unit, so it becomes a WideString.
    if (u.size() >= 2 * w.size()) {
        // Includes the empty string: mostly three-byte characters are shorter in UTF-16.
        put(static_cast<std::uint8_t>(ValueTag::WideString));
        putLE(w.size(), 4);
        for (char16_t c : w)
            putLE(c, 2);
        return;
    }
    bool ascii = true;
    for (char c : u)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (!ascii) {
        put(static_cast<std::uint8_t>(ValueTag::Utf8String));
        putLE(u.size(), 4);
    } else if (u.size() <= 255) {
        put(static_cast<std::uint8_t>(ValueTag::ShortString));
        putLE(u.size(), 1);
    } else {
        put(static_cast<std::uint8_t>(ValueTag::LongString));
        putLE(u.size(), 4);
    }
    bytes_.insert(bytes_.end(), u.begin(), u.end());
}

// ---- reader -------------------------------------------------------------------------------

void TaggedReader::fail(const std::string& text, std::size_t at) const {
    throw FileFormatError(text, at);
}

void TaggedReader::need(std::size_t count, const char* what) const {
    // Comparing against size_ - pos_ (pos_ never passes size_) avoids the overflow that pos_ +
    // count could produce with a huge count.
    if (count > size_ - pos_) fail(std::string(what) + ": unexpected end of file", start_);
}

void TaggedReader::limit(std::size_t stringBytes, const char* what) const {
    if (stringBytes > kMaxStringBytes)
        fail(std::string(what) + ": string longer than " + std::to_string(kMaxStringBytes) +
                 " bytes",
             start_);
}

std::uint64_t TaggedReader::takeLE(int count, const char* what) {
    need(static_cast<std::size_t>(count), what);
    std::uint64_t v = 0;
    // Bytes are taken from the highest address down, so the first byte ends up as the lowest in
    // value.
    for (int i = count - 1; i >= 0; --i)
        v = (v << 8) | data_[pos_ + static_cast<std::size_t>(i)];
    pos_ += static_cast<std::size_t>(count);
    return v;
}

std::uint8_t TaggedReader::tag(const char* what) {
    // start_ is set here, at each value's tag, so an error raised later while reading the payload
    // still reports where the value began.
    start_ = pos_;
    return static_cast<std::uint8_t>(takeLE(1, what));
}

std::int32_t TaggedReader::readInt(const char* what) {
    switch (static_cast<ValueTag>(tag(what))) {
        case ValueTag::Int8:
            // Casting through int8_t sign-extends: byte 0xFE reads as -2.
            return static_cast<std::int8_t>(takeLE(1, what));
        case ValueTag::Int16:
            return static_cast<std::int16_t>(takeLE(2, what));
        case ValueTag::Int32:
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(takeLE(4, what)));
        default:
            fail(std::string(what) + ": an integer was expected", start_);
    }
}

std::int32_t TaggedReader::readInt16(const char* what) {
    const std::int32_t v = readInt(what);
    // An Int32 tag is accepted if its value fits. Example: 1000 stored as Int32 passes.
    if (v < -32768 || v > 32767) fail(std::string(what) + ": out of the 16-bit range", start_);
    return v;
}

std::uint8_t TaggedReader::readByte(const char* what) {
    const std::int32_t v = readInt(what);
    if (v < 0 || v > 255) fail(std::string(what) + ": out of the range 0..255", start_);
    return static_cast<std::uint8_t>(v);
}

std::uint8_t TaggedReader::readLow8(const char* what) {
    // Only the low byte is kept: 0x1FF gives 0xFF, and -1 gives 255.
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(readInt(what)) & 0xFF);
}

void TaggedReader::checkCount(std::int64_t count, const char* what,
                              std::size_t minBytesEach) const {
    if (count < 0) fail(std::string(what) + ": negative count", start_);
    // A forged count is refused before any container is sized from it. Example: count 1000 with 2
    // bytes each needs at least 2000 bytes left. A 32-bit count times a small minimum cannot
    // overflow 64 bits.
    if (static_cast<std::uint64_t>(count) * minBytesEach > size_ - pos_)
        fail(std::string(what) + ": count larger than the rest of the file can hold", start_);
}

std::int32_t TaggedReader::readCount16(const char* what, std::size_t minBytesEach) {
    // readInt16 caps the value at 32767, and checkCount then refuses negatives.
    const std::int32_t v = readInt16(what);
    checkCount(v, what, minBytesEach);
    return v;
}

std::int32_t TaggedReader::readCount(const char* what, std::size_t minBytesEach) {
    const std::int32_t v = readInt(what);
    checkCount(v, what, minBytesEach);
    return v;
}

double TaggedReader::readReal(const char* what) {
    switch (static_cast<ValueTag>(tag(what))) {
        case ValueTag::Extended: {
            // The ten bytes are copied as they are; ExtendedToDouble does the conversion.
            need(10, what);
            ExtendedBytes e{};
            std::memcpy(e.data(), data_ + pos_, e.size());
            pos_ += e.size();
            return ExtendedToDouble(e);
        }
        case ValueTag::Double:
            return std::bit_cast<double>(takeLE(8, what));
        case ValueTag::Int64:
            return static_cast<double>(static_cast<std::int64_t>(takeLE(8, what)));
        case ValueTag::Int8:
            return static_cast<std::int8_t>(takeLE(1, what));
        case ValueTag::Int16:
            return static_cast<std::int16_t>(takeLE(2, what));
        case ValueTag::Int32:
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(takeLE(4, what)));
        default:
            fail(std::string(what) + ": a real number was expected", start_);
    }
}

bool TaggedReader::readBool(const char* what) {
    switch (static_cast<ValueTag>(tag(what))) {
        case ValueTag::False:
            return false;
        case ValueTag::True:
            return true;
        default:
            fail(std::string(what) + ": a boolean was expected", start_);
    }
}

std::string TaggedReader::readString(const char* what) {
    const auto t = static_cast<ValueTag>(tag(what));
    auto bytes = [&](std::size_t n) {
        // The length limit is checked before the bytes left. An oversized length is therefore
        // reported as too long, even when the file is also short.
        limit(n, what);
        need(n, what);
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    };
    switch (t) {
        case ValueTag::ShortString:
            // One-byte strings are read as Windows-1250, while Utf8String payloads are only
            // cleaned of malformed sequences.
            return Cp1250ToUtf8(bytes(static_cast<std::size_t>(takeLE(1, what))));
        case ValueTag::LongString:
            return Cp1250ToUtf8(bytes(static_cast<std::size_t>(takeLE(4, what))));
        case ValueTag::Utf8String:
            return SanitizeUtf8(bytes(static_cast<std::size_t>(takeLE(4, what))));
        case ValueTag::WideString: {
            const auto units = static_cast<std::size_t>(takeLE(4, what));
            // The limit counts bytes, so a WideString holds at most half as many units as
            // kMaxStringBytes.
            limit(2 * units, what);
            need(2 * units, what);
            std::u16string w(units, u'\0');
            for (std::size_t i = 0; i < units; ++i)
                w[i] = static_cast<char16_t>(data_[pos_ + 2 * i] | (data_[pos_ + 2 * i + 1] << 8));
            pos_ += 2 * units;
            return Utf16ToUtf8(w);
        }
        default:
            fail(std::string(what) + ": a string was expected", start_);
    }
}

}  // namespace vamora
