/*
 * Checks reading of PEER strong-motion records. ParsePeerHeader takes the first four text lines
 * and yields the point count, time step and units, or nothing when the header is missing,
 * malformed or out of range. ReadPeerRecord then reads the values, gives point k the time k·DT,
 * and reports a count that differs from the header as a warning rather than an error.
 */
#include "files/peer_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "files/files_test_support.h"

namespace vamora {
namespace {

using testing::ScratchDir;

TEST(PeerRecord, HeaderFormsAndRefusals) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        // A count of 0 marks a header that must be refused; the other fields are then ignored.
        int npts;  // 0: not a PEER header
        double dt;
        std::string units;
    };
    const Case cases[] = {
        {"older form",
         {"Data for a record", "1559 points at 0.02 sec", "The units are (g)",
          "NPTS=  1559, DT= .02000 SEC"},
         1559,
         0.02,
         "g"},
        {"newer form",
         {"PEER NGA STRONG MOTION DATABASE RECORD", "IMPERIAL VALLEY 5/19/40, EL CENTRO",
          "ACCELERATION TIME SERIES IN UNITS OF G", "4000    0.0050    NPTS, DT"},
         4000,
         0.005,
         "g"},
        {"centimetres", {"t", "e", "UNITS: CM/SEC2", "NPTS= 10, DT= 0.01"}, 10, 0.01, "cm/s2"},
        {"units not stated", {"t", "e", "x", "npts=3 dt=0.1"}, 3, 0.1, ""},
        {"no DT", {"t", "e", "x", "NPTS= 10"}, 0, 0, ""},
        {"zero step", {"t", "e", "x", "NPTS= 10, DT= 0"}, 0, 0, ""},
        {"fractional count", {"t", "e", "x", "NPTS= 10.5, DT= 0.01"}, 0, 0, ""},
        {"more points than a time function holds",
         {"t", "e", "x", "NPTS= 40000, DT= 0.01"},
         0,
         0,
         ""},
        {"three lines", {"t", "e", "NPTS= 10, DT= 0.01"}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // Only the lines of each case are passed, so a case with three lines tests the need for a
        // fourth.
        const auto h = ParsePeerHeader(c.lines);
        if (c.npts == 0) {
            EXPECT_FALSE(h.has_value()) << c.what;
            continue;
        }
        ASSERT_TRUE(h.has_value()) << c.what;
        EXPECT_EQ(h->npts, c.npts) << c.what;
        EXPECT_DOUBLE_EQ(h->dt, c.dt) << c.what;
        EXPECT_EQ(h->units, c.units) << c.what;
    }
}

TEST(PeerRecord, ElCentroReadsItsOwnInterval) {
    // The record comes from the test data folder that the build defines.
    const PeerRecord r = ReadPeerRecord(std::string(VAMORA_DATA_DIR) + "/elcentro-1940-ns.at2");
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.warning, "");
    EXPECT_EQ(r.header.description(), "1559 points at 0.02 s, units g");
    // Units of g convert with standard gravity, 9.80665 m/s².
    EXPECT_DOUBLE_EQ(r.header.toMetresPerSecond2(), 9.80665);
    ASSERT_EQ(r.points.size(), 1559u);
    EXPECT_DOUBLE_EQ(r.points[0].Value, 0.0063);
    // Index 8 being the first value of the second line means the first data line holds eight
    // values.
    EXPECT_DOUBLE_EQ(r.points[8].Value, -0.00128);  // first value of the second data line
    // Times start at 0, so the last of 1559 points lies at 1558 × 0.02 = 31.16 s.
    EXPECT_DOUBLE_EQ(r.points[1558].Time, 1558 * 0.02);
}

TEST(PeerRecord, CountDifferentFromTheHeaderIsReported) {
    ScratchDir dir;
    const std::string path = dir.file("short.at2");
    // CRLF line ends, and "-.3E-1" with no leading digit and an exponent, which must read as
    // -0.03.
    std::ofstream(path)
        << "title\nevent\nunits (g)\nNPTS= 5, DT= 0.01\r\n 0.1 0.2\r\n-.3E-1 0.4\r\n";
    const PeerRecord r = ReadPeerRecord(path);
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.points.size(), 4u);
    EXPECT_DOUBLE_EQ(r.points[2].Value, -0.03);
    // Point 3 lies at 3 × 0.01 = 0.03 s.
    EXPECT_DOUBLE_EQ(r.points[3].Time, 0.03);
    // The mismatch is only a warning: the four values are still returned.
    EXPECT_EQ(r.warning, path + ": the header says 5 points, the record holds 4.");
    // A file without the header is not taken as a PEER record.
    const std::string plain = dir.file("plain.txt");
    std::ofstream(plain) << "0 1\n1 2\n";
    // Plain two-column data has no header, so it is not a PEER record and reading it gives an
    // error.
    EXPECT_FALSE(ReadPeerHeader(plain).has_value());
    EXPECT_NE(ReadPeerRecord(plain).error, "");
}

}  // namespace
}  // namespace vamora
