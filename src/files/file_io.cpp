// Reading a whole file, and saving one so that a failure never destroys what was there: the
// new content goes to a fresh temporary file in the target's folder, reaches the disk, and
// only then takes the target's name. Targets that are not regular files (a device, a pipe) are
// written directly, since renaming over them would replace the device or pipe itself.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "files/file_io.h"

namespace vamora {

namespace {

std::string ErrnoText(const char* action, const std::string& path, int error) {
    return std::string(action) + " " + path + ": " + std::strerror(error);
}

/// Writes every byte to `fd`; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

/// A write that failed inside a writer's sink, carried out of the writer to the save.
struct SinkFailure {
    int error;
};

/// Runs the writer into `fd`, each piece written at once (the writer buffers); the errno of the
/// first failed write, 0 when every write succeeded. A failed write throws out of the writer to
/// end it early, and is remembered here too, so that a writer which swallows the exception
/// still fails the save. The writer's own exceptions pass.
int RunWriter(int fd, const SaveWriter& writer) {
    int firstError = 0;
    try {
        writer([fd, &firstError](std::string_view piece) {
            if (firstError != 0) throw SinkFailure{firstError};
            if (!WriteAll(fd, piece)) {
                firstError = errno != 0 ? errno : EIO;
                throw SinkFailure{firstError};
            }
        });
    } catch (const SinkFailure& failure) {
        return failure.error;
    }
    return firstError;
}

/// A device, a pipe or a socket: written in place, never replaced.
std::optional<std::string> WriteInPlace(const std::string& path, const SaveWriter& writer) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return ErrnoText("Cannot open file", path, errno);
    int error = 0;
    try {
        error = RunWriter(fd, writer);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (error != 0) {
        ::close(fd);
        return ErrnoText("Cannot write file", path, error);
    }
    if (::close(fd) != 0) return ErrnoText("Cannot write file", path, errno);
    return std::nullopt;
}

/// Whether the permission bits of `st` deny writing to whoever runs the program. The owner,
/// group and other bits are taken as the system would; the superuser, whom the system never
/// refuses, is held to the file's bits all the same, so a file marked read-only stays so.
bool PermissionBitsDenyWriting(const std::string& target, const struct stat& st) {
    if (::geteuid() == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

/// Creates a new file beside `target` with an unpredictable name, exclusively and without
/// following a link planted there. Returns the descriptor (-1 with errno set) and the name.
int CreateTemporary(const std::string& target, std::string& name) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(12, 'x');
        for (char& c : suffix)
            c = kLetters[entropy() % (sizeof kLetters - 1)];
        name = target;
        name.append(1, '.').append(suffix).append(".saving~");
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

/// Makes a completed rename durable: the folder's entry reaches the disk too. A file system
/// that cannot sync a folder has nothing more to do, so its failure is not an error.
void SyncFolderOf(const std::string& target) {
    const std::filesystem::path parent = std::filesystem::path(target).parent_path();
    const int fd =
        ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> WriteFileStreaming(const std::string& path, const SaveWriter& writer) {
    namespace fs = std::filesystem;
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return ErrnoText("Cannot write file", path, EISDIR);
    // Opened by the name given, so links such as /dev/stdout reach what they stand for.
    if (exists && !S_ISREG(st.st_mode)) return WriteInPlace(path, writer);
    // Saving through a link replaces the file it points to, not the link.
    std::error_code linkError;
    const std::string target =
        fs::is_symlink(path, linkError) ? fs::weakly_canonical(path, linkError).string() : path;
    if (exists && PermissionBitsDenyWriting(target, st)) return path + " is read-only";

    std::string temp;
    const int fd = CreateTemporary(target, temp);
    if (fd < 0) return ErrnoText("Cannot create file", path, errno);
    int error = 0;
    try {
        error = RunWriter(fd, writer);
    } catch (...) {
        // The writer gave up: what it wrote is no file of ours.
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    bool ok = error == 0;
    // The replacement keeps the permissions of the file it replaces, and its owner and group
    // where the system allows (the superuser saving someone's file leaves it theirs).
    if (ok && exists) {
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
            ::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Only the superuser may give a file away: an ordinary user's save makes it theirs.
        }
        ok = ::fchmod(fd, st.st_mode & 07777) == 0;
        if (!ok) error = errno;
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return ErrnoText("Cannot write file", path, error != 0 ? error : EIO);
    }
    SyncFolderOf(target);
    return std::nullopt;
}

std::optional<std::string> WriteFileAtomically(const std::string& path,
                                               const std::vector<std::uint8_t>& bytes) {
    return WriteFileStreaming(path, [&bytes](const SaveSink& sink) {
        sink(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    });
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& out,
                                         std::size_t maxBytes) {
    errno = 0;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        errno = EISDIR;
        return ErrnoText("Cannot open file", path, errno);
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return ErrnoText("Cannot open file", path, errno);
    out.clear();
    std::uint8_t chunk[65536];
    std::size_t n = 0;
    while (out.size() < maxBytes &&
           (n = std::fread(chunk, 1, std::min(sizeof chunk, maxBytes - out.size()), f)) > 0)
        out.insert(out.end(), chunk, chunk + n);
    const bool failed = std::ferror(f) != 0;
    const int savedErrno = errno;
    std::fclose(f);
    if (failed) {
        errno = savedErrno ? savedErrno : EIO;
        return ErrnoText("Cannot read file", path, errno);
    }
    return std::nullopt;
}

}  // namespace vamora
