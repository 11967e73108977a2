// Saving never destroys: what each kind of target gets, and reading a project file no further
// than the largest project its head allows.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>

#include "files/file_io.h"
#include "files/files_test_support.h"
#include "files/project_size.h"
#include "files/project_writer.h"
#include "files/tagged_values.h"

namespace vamora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RichModel;
using testing::ScratchDir;
using testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

const Bytes kOld{'o', 'l', 'd'};
const Bytes kNew{'n', 'e', 'w', '!'};

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

mode_t ModeOf(const std::string& path) {
    return StatOf(path).st_mode;
}

// The names in a folder, so a save can be seen to leave nothing behind.
std::vector<std::string> Names(const ScratchDir& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.file("")))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileSaving, EachKindOfTargetKeepsWhatItIs) {
    struct Case {
        const char* what;
        std::function<void(const ScratchDir&)> prepare;  // makes "t" (and what it needs)
        bool saved;                                      // the save succeeds
        const char* error;                               // otherwise a part of its message
        std::vector<std::string> names;                  // the folder afterwards
    };
    const Case cases[] = {
        {"new file", [](const ScratchDir&) {}, true, "", {"t"}},
        {"regular file keeps its permissions",
         [](const ScratchDir& d) {
             WriteBytes(d.file("t"), kOld);
             ::chmod(d.file("t").c_str(), 0640);
         },
         true,
         "",
         {"t"}},
        {"someone else's file stays theirs when the superuser saves it",
         [](const ScratchDir& d) {
             WriteBytes(d.file("t"), kOld);
             if (::geteuid() == 0) {
                 EXPECT_EQ(::chown(d.file("t").c_str(), 4321, 4321), 0);
             }
         },
         true,
         "",
         {"t"}},
        {"read-only file is refused whoever runs the program",
         [](const ScratchDir& d) {
             WriteBytes(d.file("t"), kOld);
             ::chmod(d.file("t").c_str(), 0444);
         },
         false,
         "t is read-only",
         {"t"}},
        {"a link planted at the old temporary name is never followed",
         [](const ScratchDir& d) {
             WriteBytes(d.file("victim"), kOld);
             fs::create_symlink(d.file("victim"), d.file("t.saving~"));
         },
         true,
         "",
         {"t", "t.saving~", "victim"}},
        {"a folder of that name",
         [](const ScratchDir& d) { fs::create_directory(d.file("t")); },
         false,
         "Is a directory",
         {"t"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        c.prepare(dir);
        const bool existed = fs::is_regular_file(dir.file("t"));
        struct stat before {};
        if (existed) before = StatOf(dir.file("t"));
        const auto error = WriteFileAtomically(dir.file("t"), kNew);
        EXPECT_EQ(!error.has_value(), c.saved) << error.value_or("");
        if (error) {
            EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        }
        EXPECT_EQ(Names(dir), c.names);
        if (fs::exists(dir.file("victim"))) {
            EXPECT_EQ(ReadBytes(dir.file("victim")), kOld);
        }
        if (!fs::is_regular_file(dir.file("t"))) continue;
        EXPECT_EQ(ReadBytes(dir.file("t")), c.saved ? kNew : kOld);
        if (existed) {
            const struct stat after = StatOf(dir.file("t"));
            EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_gid, before.st_gid);
        }
    }
}

// A pipe or a device is written in place: renaming over it would replace it with a plain file
// (and, for the system's null device, break every program that uses it).
TEST(FileSaving, PipesAndDevicesAreWrittenInPlace) {
    ScratchDir dir;
    const std::string fifo = dir.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Bytes received;
    std::thread reader([&] { received = ReadBytes(fifo); });
    EXPECT_FALSE(WriteFileAtomically(fifo, kNew));
    reader.join();
    EXPECT_EQ(received, kNew);
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));

    if (::geteuid() != 0) GTEST_SKIP() << "making a device needs the superuser";
    const std::string null = dir.file("null");
    ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    EXPECT_FALSE(WriteFileAtomically(null, kNew));
    EXPECT_TRUE(S_ISCHR(ModeOf(null)));
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"null", "pipe"}));
}

// Two saves at once each use their own temporary file: the result is one of them whole.
TEST(FileSaving, ConcurrentSavesNeverMix) {
    ScratchDir dir;
    const Bytes a(200000, 'a'), b(300000, 'b');
    for (int round = 0; round < 20; ++round) {
        std::thread other([&] { EXPECT_FALSE(WriteFileAtomically(dir.file("t"), a)); });
        EXPECT_FALSE(WriteFileAtomically(dir.file("t"), b));
        other.join();
        const Bytes now = ReadBytes(dir.file("t"));
        EXPECT_TRUE(now == a || now == b) << now.size();
    }
    EXPECT_EQ(Names(dir), std::vector<std::string>{"t"});
}

// A file produced while it is saved: the pieces arrive whole and in order, and whatever ends
// the writer early (its own exception, a write the system refuses, a refusal it swallowed)
// leaves the old file as it was and no temporary file behind.
TEST(FileSaving, StreamedSaveIsAllOrNothing) {
    // Pieces of every size up to twice a typical buffer, so that writes split and join.
    std::string whole;
    std::vector<std::string> pieces;
    for (std::size_t n = 0; n < 140000; n = n * 2 + 1) {
        pieces.emplace_back(n, static_cast<char>('a' + pieces.size() % 26));
        whole += pieces.back();
    }
    const auto writeAll = [&](const SaveSink& sink) {
        for (const std::string& p : pieces)
            sink(p);
    };
    struct Limit {  // the largest file this process may write, for the size of one case
        explicit Limit(rlim_t most) {
            ::getrlimit(RLIMIT_FSIZE, &old);
            rlimit now = old;
            now.rlim_cur = most;
            ::setrlimit(RLIMIT_FSIZE, &now);
        }
        ~Limit() { ::setrlimit(RLIMIT_FSIZE, &old); }
        rlimit old{};
    };
    std::signal(SIGXFSZ, SIG_IGN);  // beyond the limit a write fails instead of ending us
    enum class Outcome { Saved, Error, Thrown };
    struct Case {
        const char* what;
        SaveWriter writer;
        rlim_t fileLimit;
        Outcome outcome;
        const char* error;  // a part of the error text
    };
    const Case cases[] = {
        {"every piece in order", writeAll, RLIM_INFINITY, Outcome::Saved, ""},
        {"the writer gives up half-way",
         [&](const SaveSink& sink) {
             sink(whole.substr(0, whole.size() / 2));
             throw std::runtime_error("analysis failed");
         },
         RLIM_INFINITY, Outcome::Thrown, "analysis failed"},
        {"a write beyond the largest file allowed", writeAll, 1000, Outcome::Error,
         "File too large"},
        {"the refusal is swallowed by the writer",
         [&](const SaveSink& sink) {
             for (const std::string& p : pieces) {
                 try {
                     sink(p);
                 } catch (...) {
                 }
             }
         },
         1000, Outcome::Error, "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        WriteBytes(dir.file("t"), kOld);
        Outcome outcome = Outcome::Saved;
        std::string error;
        try {
            const Limit limit(c.fileLimit);
            if (const auto e = WriteFileStreaming(dir.file("t"), c.writer)) {
                outcome = Outcome::Error;
                error = *e;
            }
        } catch (const std::runtime_error& e) {
            outcome = Outcome::Thrown;
            error = e.what();
        }
        EXPECT_EQ(outcome, c.outcome) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(Names(dir), std::vector<std::string>{"t"});
        const Bytes now = ReadBytes(dir.file("t"));
        EXPECT_EQ(now, c.outcome == Outcome::Saved ? Bytes(whole.begin(), whole.end()) : kOld);
    }

    // A device that refuses every byte (the full disk device) is written in place and its
    // refusal reported.
    if (fs::exists("/dev/full")) {
        const auto e = WriteFileStreaming("/dev/full", writeAll);
        ASSERT_TRUE(e.has_value());
        EXPECT_NE(e->find("No space left"), std::string::npos) << *e;
    }
}

// The head of a layout-20 project with the given joint count (members, cases, combinations,
// loads and types zero).
Bytes Head(int joints, const char* signature = "VAMORA20") {
    TaggedWriter w;
    w.writeString(signature);
    for (int count : {joints, 0, 0, 0, 0, 0})
        w.writeInt(count);
    w.writeReal(1.0);
    return w.take();
}

TEST(ProjectSize, LargestProjectFollowsTheCounts) {
    // One more joint adds its longest record: X, Y as Extended reals (11 bytes each), three
    // restraints and a load count as Int32 (5 bytes each), and 32767 load indices of 5 bytes;
    // layout 26 adds a mass list of the same size, layout 28 four more reals.
    const std::uint64_t list = 5 + 32767 * 5;
    const std::uint64_t joint20 = 2 * 11 + 3 * 5 + list;
    for (const auto& [signature, joint] : {std::pair{"VAMORA20", joint20},
                                           {"VAMORA26", joint20 + list},
                                           {"VAMORA28", joint20 + list + 4 * 11}}) {
        SCOPED_TRACE(signature);
        const Bytes four = Head(4, signature), five = Head(5, signature);
        const auto a = LargestProjectBytes(four.data(), four.size());
        const auto b = LargestProjectBytes(five.data(), five.size());
        ASSERT_TRUE(a && b);
        EXPECT_EQ(*b - *a, joint);
    }
    // Every file the writer makes lies within the bound of its own head.
    const Bytes rich = SerializeProject(RichModel());
    EXPECT_GE(LargestProjectBytes(rich.data(), rich.size()).value_or(0), rich.size());
    // No bound for what is not a project's head.
    const Bytes zeros(64, 0);
    EXPECT_FALSE(LargestProjectBytes(zeros.data(), zeros.size()));
}

TEST(ProjectSize, ReadingStopsAtTheLargestProject) {
    ScratchDir dir;
    const Bytes head = Head(1);
    const std::uint64_t largest = *LargestProjectBytes(head.data(), head.size());
    struct Case {
        const char* what;
        std::string path;
        std::function<void()> feed;  // writes into the path while it is read
        bool refused;
        std::size_t most;  // bytes read at most
    };
    // A sparse file one byte beyond the bound: refused from its size alone.
    {
        WriteBytes(dir.file("big.vmr"), head);
        ASSERT_EQ(::truncate(dir.file("big.vmr").c_str(), static_cast<off_t>(largest + 1)), 0);
    }
    ASSERT_EQ(::mkfifo(dir.file("endless").c_str(), 0600), 0);
    std::signal(SIGPIPE, SIG_IGN);
    const auto endless = [&] {
        // A valid head and then zeros without end, until the reader closes the pipe.
        const int fd = ::open(dir.file("endless").c_str(), O_WRONLY);
        if (fd < 0) return;
        Bytes chunk = head;
        chunk.resize(65536, 0);
        while (::write(fd, chunk.data(), chunk.size()) > 0)
            std::fill(chunk.begin(), chunk.end(), 0);
        ::close(fd);
    };
    const Case cases[] = {
        {"file beyond the bound", dir.file("big.vmr"), nullptr, true, 0},
        {"endless stream with a project's head", dir.file("endless"), endless, true, 0},
        {"endless stream of zeros", "/dev/zero", nullptr, false, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::thread writer(c.feed ? c.feed : [] {});
        Bytes out;
        const auto error = ReadProjectBytes(c.path, out);
        writer.join();
        EXPECT_EQ(error.has_value(), c.refused);
        if (error) {
            EXPECT_NE(error->find("larger than the largest project its counts allow"),
                      std::string::npos)
                << *error;
        }
        EXPECT_LE(out.size(), c.most);
    }
}

}  // namespace
}  // namespace vamora
