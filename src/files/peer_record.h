#pragma once
// Ground-motion records in the PEER layout (".AT2"): four header lines (a title, the event and
// station, the units, then the number of points and the time step), followed by the values at
// equal intervals, several per line. The header says the interval, so such a record needs no
// choices from the user; the values are in the units the header names (mostly g).
//
// Both forms of the fourth line are read:
//   NPTS=  1559, DT= .02000 SEC        (older records)
//   1559    0.0200    NPTS, DT         (newer records)

#include <optional>
#include <string>
#include <vector>

#include "model/basic_types.h"

namespace vamora {

/// What the header of a PEER record says.
struct PeerHeader {
    int npts = 0;       // NPTS, the number of values
    double dt = 0;      // DT, the time step in seconds (> 0)
    std::string units;  // "g", "cm/s2", "m/s2", or "" when the header does not say
    /// The factor that turns the record's values into m/s2 (9.80665 for g; 1 when unknown).
    double toMetresPerSecond2() const;
    /// "1559 points at 0.02 s, units g" (or "units not stated").
    std::string description() const;
};

/// Reads the header from the first four lines of a text; nothing when they are not a PEER
/// header (no NPTS and DT on the fourth line, or values that cannot be a record).
std::optional<PeerHeader> ParsePeerHeader(const std::vector<std::string>& firstLines);

/// A PEER record read from a file.
struct PeerRecord {
    PeerHeader header;
    std::vector<TTimeValue> points;  // value k at time k * DT, in the record's units
    std::string error;               // the file cannot be used when not empty
    std::string warning;             // e.g. fewer or more values than NPTS
};

/// Whether the file at `path` starts with a PEER header (reads only its first lines).
std::optional<PeerHeader> ReadPeerHeader(const std::string& path);

/// Reads a whole PEER record; the values are read by the time-function rules (space-separated,
/// "." decimal), point k at time k * DT.
PeerRecord ReadPeerRecord(const std::string& path);

}  // namespace vamora
