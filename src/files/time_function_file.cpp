/*
 * Reads a time-function file through a TimeFunctionReader in 64 KiB pieces and bounds its size
 * twice. A regular file is first checked against kMaxTimeFunctionBytes using the size the file
 * system reports. Every file is checked again by counting the bytes actually read, which also
 * covers pipes and devices. Open, read, size and reader errors come back as text, and success
 * returns nothing.
 */
#include "files/time_function_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace vamora {
namespace {

std::string ErrorText(const char* what, const std::string& path, int error) {
    // A zero error code, left by a call that failed without setting errno, falls back to EIO so
    // the message always names some cause.
    return std::string(what) + " " + path + ": " + std::strerror(error != 0 ? error : EIO);
}

std::string TooLarge(const std::string& path) {
    return path + " is larger than a time function of at most " +
           std::to_string(kMaxTimeFunctionPoints) + " points can be (" +
           std::to_string(kMaxTimeFunctionMB) + " MB).";
}

}  // namespace

std::optional<std::string> ReadTimeFunctionFile(const std::string& path,
                                                TimeFunctionReader& reader) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::is_directory(status))
        return ErrorText("Cannot open file", path, EISDIR);
    if (!ec && std::filesystem::is_regular_file(status)) {
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec && size > kMaxTimeFunctionBytes) return TooLarge(path);
    }
    // Cleared so that a value left by the status and size queries is not reported as the reason
    // fopen failed.
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return ErrorText("Cannot open file", path, errno);
    char chunk[65536];
    std::size_t total = 0, n = 0;
    std::optional<std::string> error;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        total += n;
        if (total > kMaxTimeFunctionBytes) {
            error = TooLarge(path);
            break;
        }
        // A refused piece ends the loop without an error of its own; the outcome is then left to
        // finish() below.
        if (!reader.addText(std::string_view(chunk, n))) break;
    }
    if (!error && std::ferror(f) != 0) error = ErrorText("Cannot read file", path, errno);
    std::fclose(f);
    if (error) return error;
    if (!reader.finish()) return path + ", " + reader.error();
    return std::nullopt;
}

}  // namespace vamora
