// The largest project file a header can describe, and reading a project file no further than
// that: a stream that never ends (a device, a pipe) or a file far beyond it is refused before
// it fills the memory.

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/project_file.h"
#include "files/project_size.h"
#include "files/tagged_values.h"

namespace vamora {

namespace {

// Most bytes a tagged value can take: an integer as Int32, a real as Extended, a string of the
// longest payload the reader accepts behind its tag and four-byte length.
constexpr std::uint64_t kMaxInt = 5, kMaxReal = 11, kMaxBool = 1;
constexpr std::uint64_t kMaxStr = 5 + kMaxStringBytes;
// A 16-bit count and the records it counts.
constexpr std::uint64_t kMaxCount16 = 32767;
constexpr std::uint64_t kMaxIndexList = kMaxInt + kMaxCount16 * kMaxInt;

constexpr std::uint64_t kMaxType = kMaxStr + 4 * kMaxReal + kMaxInt + 5 * kMaxInt + 7 * kMaxReal;
constexpr std::uint64_t kMaxJoint = 2 * kMaxReal + 3 * kMaxInt + kMaxIndexList;
constexpr std::uint64_t kMaxMember = 4 * kMaxInt + kMaxIndexList + 4 * kMaxInt;
constexpr std::uint64_t kMaxLoad = 4 * kMaxInt + 3 * kMaxBool + 5 * kMaxReal + kMaxStr;
constexpr std::uint64_t kMaxMass = kMaxStr + 2 * kMaxInt + 5 * kMaxReal;
constexpr std::uint64_t kMaxDynamicLoad = kMaxStr + kMaxInt + kMaxCount16 * 2 * kMaxReal + kMaxInt;

// The counts at the head of every layout: signature, joints, members, load cases,
// combinations, loads and member types, then one real.
struct HeadCounts {
    std::uint64_t joints = 0, members = 0, cases = 0, combinations = 0, loads = 0, types = 0;
};

std::optional<HeadCounts> ReadHead(const std::uint8_t* data, std::size_t size) {
    try {
        TaggedReader r(data, size);
        r.readString("signature");
        // A count the reader would refuse ends the head; the parser then says why.
        auto count = [&](const char* what) {
            const std::int32_t v = r.readInt(what);
            if (v < 0) throw FileFormatError(what, r.offset());
            return static_cast<std::uint64_t>(v);
        };
        auto count16 = [&](const char* what) {
            const std::uint64_t v = count(what);
            if (v > kMaxCount16) throw FileFormatError(what, r.offset());
            return v;
        };
        HeadCounts h;
        h.joints = count("number of joints");
        h.members = count("number of members");
        h.cases = count16("number of load cases");
        h.combinations = count16("number of combinations");
        h.loads = count16("number of loads");
        h.types = count16("number of member types");
        return h;
    } catch (const FileFormatError&) {
        return std::nullopt;
    }
}

std::string ErrnoText(const char* action, const std::string& path, int error) {
    return std::string(action) + " " + path + ": " + std::strerror(error);
}

// Enough for the signature, the six counts and the real that follows them.
constexpr std::size_t kHeadBytes = 64;

}  // namespace

std::optional<std::uint64_t> LargestProjectBytes(const std::uint8_t* data, std::size_t size) {
    const int version = size >= 10 ? ProjectVersion(SignatureOf(data, size)) : 0;
    if (version == 0) return std::nullopt;
    const std::optional<HeadCounts> h = ReadHead(data, size);
    if (!h) return std::nullopt;
    std::uint64_t n = kMaxStr + 6 * kMaxInt + kMaxReal;
    n += h->types * kMaxType + h->joints * kMaxJoint + h->members * kMaxMember;
    n += h->cases * kMaxStr + h->combinations * (kMaxStr + h->cases * kMaxReal);
    n += h->loads * kMaxLoad;
    if (version >= 25) n += 9 * kMaxReal;
    if (version >= 26) {
        n += kMaxReal + 2 * kMaxStr + 2 * kMaxInt + kMaxCount16 * kMaxMass;
        n += (h->joints + h->members) * kMaxIndexList + kMaxInt;
        n += 2 * kMaxInt + kMaxCount16 * (kMaxStr + 4 * kMaxReal + kMaxStr + 3 * kMaxReal);
    }
    if (version >= 27) n += 3 * kMaxInt + 2 * kMaxReal + kMaxCount16 * kMaxDynamicLoad;
    if (version >= 28) n += h->joints * 4 * kMaxReal;
    return n;
}

std::optional<std::string> ReadProjectBytes(const std::string& path,
                                            std::vector<std::uint8_t>& out) {
    out.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return ErrnoText("Cannot open file", path, errno);
    struct stat st {};
    if (::fstat(::fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        return ErrnoText("Cannot open file", path, EISDIR);
    }
    std::optional<std::string> error;
    auto readUpTo = [&](std::uint64_t limit) {
        std::uint8_t chunk[65536];
        std::size_t n = 0;
        while (out.size() < limit &&
               (n = std::fread(chunk, 1,
                               static_cast<std::size_t>(
                                   std::min<std::uint64_t>(sizeof chunk, limit - out.size())),
                               f)) > 0)
            out.insert(out.end(), chunk, chunk + n);
        if (std::ferror(f)) error = ErrnoText("Cannot read file", path, errno ? errno : EIO);
    };
    readUpTo(kHeadBytes);
    // A head that is no project's stops here: the parser names what is wrong from it.
    const std::optional<std::uint64_t> largest =
        error ? std::nullopt : LargestProjectBytes(out.data(), out.size());
    if (largest) {
        const std::string refusal = path + ": larger than the largest project its counts allow (" +
                                    std::to_string(*largest) + " bytes)";
        if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > *largest) {
            error = refusal;
        } else {
            readUpTo(*largest + 1);
            if (!error && out.size() > *largest) error = refusal;
        }
    }
    std::fclose(f);
    if (error) out.clear();
    return error;
}

}  // namespace vamora
