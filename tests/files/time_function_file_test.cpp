/*
 * Tests ReadTimeFunctionFile. It fills a TimeFunctionReader with points read from a text file and
 * returns nullopt on success or a message naming the file, and the line where there is one, on
 * refusal. A reader keeps the points it has read, so each file gets a fresh reader from
 * EqualSteps. Size checks protect the reader: a regular file is measured before reading, and
 * endless devices are cut off by the amount read or by line length.
 */
#include "files/time_function_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/files_test_support.h"

namespace vamora {
namespace {

using testing::ScratchDir;

// Configures equal-interval values 0.02 apart, so the reader supplies each point's time itself.
TimeFunctionReader EqualSteps() {
    return TimeFunctionReader(" ", ".", TimeFunctionLayout::EqualInterval, 0.02);
}

TEST(TimeFunctionFile, ReadsARecordAndNamesTheFileAndLineOfARefusal) {
    ScratchDir dir;
    const std::string good = dir.file("good.txt"), bad = dir.file("bad.txt");
    // The two header lines give no points. The four values get times 0, 0.02, 0.04 and 0.06.
    std::ofstream(good) << "EL CENTRO\nNPTS=4, DT=.02\n0.1 0.2\n-0.3 0.4\n";
    std::ofstream(bad) << "0.1 0.2\n0.3 x 0.4\n0.5\n";
    TimeFunctionReader r = EqualSteps();
    ASSERT_EQ(ReadTimeFunctionFile(good, r), std::nullopt);
    ASSERT_EQ(r.points().size(), 4u);
    // EXPECT_DOUBLE_EQ allows for the rounding in building 3 * 0.02.
    EXPECT_DOUBLE_EQ(r.points()[3].Time, 0.06);
    EXPECT_DOUBLE_EQ(r.points()[2].Value, -0.3);

    TimeFunctionReader refused = EqualSteps();
    EXPECT_EQ(ReadTimeFunctionFile(bad, refused),
              bad +
                  ", line 2: 'x 0.4' is not a finite number; values at equal intervals "
                  "cannot skip one.");

    TimeFunctionReader missing = EqualSteps();
    const auto error = ReadTimeFunctionFile(dir.file("none.txt"), missing);
    ASSERT_TRUE(error.has_value());
    // Only the prefix is fixed; the rest of the message may vary.
    EXPECT_EQ(error->rfind("Cannot open file " + dir.file("none.txt"), 0), 0u) << *error;
}

TEST(TimeFunctionFile, FilesLargerThanTheMostPointsCanFillAreRefused) {
    const std::string tooLarge =
        " is larger than a time function of at most 32767 points can be "
        "(32 MB).";
    // A regular file is measured before anything of it is read: its leading points never
    // reach the reader.
    ScratchDir dir;
    const std::string big = dir.file("big.txt");
    std::ofstream(big) << "0.1\n0.2\n";
    // resize_file pads the file to one byte past the limit, so only its size can cause the
    // refusal.
    std::filesystem::resize_file(big, kMaxTimeFunctionBytes + 1);
    TimeFunctionReader r = EqualSteps();
    EXPECT_EQ(ReadTimeFunctionFile(big, r), big + tooLarge);
    // No points show that the size check came before any reading.
    EXPECT_TRUE(r.points().empty());
    // Endless devices: random bytes break into short lines that are skipped until more than
    // the largest file has arrived; zero bytes never end their first line.
    if (std::filesystem::exists("/dev/urandom")) {
        // Time-value pairs with no step: the random lines are skipped as unreadable until the byte
        // limit is passed.
        TimeFunctionReader random(" ", ".", TimeFunctionLayout::TimeValue, 0);
        EXPECT_EQ(ReadTimeFunctionFile("/dev/urandom", random), "/dev/urandom" + tooLarge);
    }
    if (std::filesystem::exists("/dev/zero")) {
        TimeFunctionReader zero = EqualSteps();
        EXPECT_EQ(ReadTimeFunctionFile("/dev/zero", zero),
                  "/dev/zero, line 1: the line is longer than 1 MB; this is not a time-function "
                  "text.");
    }
}

}  // namespace
}  // namespace vamora
