#pragma once
// A lookup of joints by place for operations that create or move many joints at once: it finds
// the same joint as FindCvor (the first within 0.0001 m in both coordinates) without scanning
// every joint, so replicating or pasting thousands of joints stays linear in their number.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/model.h"

namespace vamora {

class JointPlaces {
public:
    /// Indexes every joint of the model as it is now.
    explicit JointPlaces(const TModel& m);

    /// As FindCvor on the joints `cvor` the index describes: the lowest joint index within the
    /// tolerance of (X, Y), or -1.
    int find(const std::vector<TCvor>& cvor, double X, double Y) const;
    /// Joint i now lies at (X, Y) (appended or moved there from (oldX, oldY)).
    void add(int i, double X, double Y);
    void move(int i, double oldX, double oldY, double X, double Y);

private:
    using Key = std::uint64_t;
    static std::int64_t cell(double v);
    static Key key(std::int64_t cx, std::int64_t cy);
    std::unordered_map<Key, std::vector<int>> cells_;
};

}  // namespace vamora
