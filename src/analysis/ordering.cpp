/*
 * Computes the reverse Cuthill-McKee joint order and turns it into the row of each free equation.
 * ReverseCuthillMcKee builds a deduplicated adjacency in compressed rows. It then finds a
 * pseudo-peripheral start for each connected part with repeated breadth-first level structures,
 * walks outward taking unnumbered neighbours by increasing degree, and reverses the whole list. A
 * mark array with an increasing stamp lets each search reuse one buffer without clearing it.
 * FreeEquationOrder then reads the resulting joint list against ID.
 */
#include "analysis/ordering.h"

#include <algorithm>
#include <numeric>

namespace vamora {
namespace {

/// Adjacency of the joint graph in compressed rows, without duplicates.
struct Graph {
    // The neighbours of joint v occupy next[start[v]] up to next[start[v+1]].
    std::vector<std::size_t> start;  // n + 1
    std::vector<std::int32_t> next;
    std::int32_t degree(std::int32_t v) const {
        return static_cast<std::int32_t>(start[static_cast<std::size_t>(v) + 1] -
                                         start[static_cast<std::size_t>(v)]);
    }
};

Graph BuildGraph(std::int32_t n, const std::vector<std::pair<int, int>>& edges) {
    Graph g;
    const auto un = static_cast<std::size_t>(n);
    std::vector<std::size_t> count(un + 1, 0);
    // Out-of-range pairs and self-loops are rejected in both passes, so the counts match the
    // entries written.
    auto valid = [n](int a, int b) { return a >= 0 && b >= 0 && a < n && b < n && a != b; };
    for (auto [a, b] : edges) {
        if (!valid(a, b)) continue;
        ++count[static_cast<std::size_t>(a)];
        ++count[static_cast<std::size_t>(b)];
    }
    g.start.assign(un + 1, 0);
    for (std::size_t v = 0; v < un; ++v)
        g.start[v + 1] = g.start[v] + count[v];
    g.next.resize(g.start[un]);
    // fill is each joint's write cursor, starting at its first slot.
    std::vector<std::size_t> fill(g.start.begin(), g.start.end() - 1);
    for (auto [a, b] : edges) {
        if (!valid(a, b)) continue;
        g.next[fill[static_cast<std::size_t>(a)]++] = b;
        g.next[fill[static_cast<std::size_t>(b)]++] = a;
    }
    // Sort and drop repeated neighbours (several members between two joints).
    std::vector<std::size_t> compact(un + 1, 0);
    std::size_t out = 0;
    for (std::size_t v = 0; v < un; ++v) {
        auto first = g.next.begin() + static_cast<std::ptrdiff_t>(g.start[v]);
        auto last = g.next.begin() + static_cast<std::ptrdiff_t>(g.start[v + 1]);
        std::sort(first, last);
        auto end = std::unique(first, last);
        // Compacting in place never overwrites unread data, because out never exceeds start[v]
        // when earlier lists only shrink. With edges (0,1) and (1,0), joint 0's list {1,1} becomes
        // {1}.
        compact[v] = out;
        for (auto it = first; it != end; ++it)
            g.next[out++] = *it;
    }
    compact[un] = out;
    g.next.resize(out);
    g.start = std::move(compact);
    return g;
}

/// Breadth-first level structure from a root: the joints in visiting order, where the last
/// level starts, and the number of levels (the root's eccentricity + 1).
struct LevelStructure {
    std::vector<std::int32_t> seen;
    std::size_t lastLevel = 0;
    std::size_t depth = 0;
};

LevelStructure Levels(const Graph& g, std::int32_t root, std::vector<std::int32_t>& mark,
                      std::int32_t stamp) {
    // A joint counts as visited when its mark equals this search's stamp; a new stamp per search
    // avoids clearing mark.
    std::vector<std::int32_t> seen{root};
    mark[static_cast<std::size_t>(root)] = stamp;
    std::size_t levelStart = 0, depth = 1;
    while (true) {
        const std::size_t levelEnd = seen.size();
        for (std::size_t k = levelStart; k < levelEnd; ++k) {
            const auto v = static_cast<std::size_t>(seen[k]);
            for (std::size_t e = g.start[v]; e < g.start[v + 1]; ++e) {
                const std::int32_t w = g.next[e];
                if (mark[static_cast<std::size_t>(w)] == stamp) continue;
                mark[static_cast<std::size_t>(w)] = stamp;
                seen.push_back(w);
            }
        }
        // A level that adds no joint ends the search, with levelStart left at the last nonempty
        // level. For the path 0-1-2 from root 0, lastLevel = 2 and depth = 3.
        if (seen.size() == levelEnd) return {std::move(seen), levelStart, depth};
        levelStart = levelEnd;
        ++depth;
    }
}

/// A pseudo-peripheral joint of the component of `start`: repeat breadth-first searches from
/// a joint of least degree in the last level while the depth grows.
std::int32_t PseudoPeripheral(const Graph& g, std::int32_t start, std::vector<std::int32_t>& mark,
                              std::int32_t& stamp) {
    std::int32_t root = start;
    std::size_t depth = 0;
    // There are at most 8 searches. The root moves only while the depth grows, and ties among
    // least-degree joints go to the first one visited.
    for (int round = 0; round < 8; ++round) {
        const LevelStructure ls = Levels(g, root, mark, ++stamp);
        if (ls.depth <= depth) break;
        depth = ls.depth;
        std::int32_t best = ls.seen[ls.lastLevel];
        for (std::size_t k = ls.lastLevel; k < ls.seen.size(); ++k)
            if (g.degree(ls.seen[k]) < g.degree(best)) best = ls.seen[k];
        if (best == root) break;
        root = best;
    }
    return root;
}

}  // namespace

std::vector<std::int32_t> ReverseCuthillMcKee(std::int32_t nJoints,
                                              const std::vector<std::pair<int, int>>& edges) {
    std::vector<std::int32_t> order;
    if (nJoints <= 0) return order;
    const Graph g = BuildGraph(nJoints, edges);
    const auto n = static_cast<std::size_t>(nJoints);
    order.reserve(n);
    std::vector<char> numbered(n, 0);
    std::vector<std::int32_t> mark(n, 0);
    std::int32_t stamp = 0;
    // Components are started from their joint of least degree, in joint order for ties.
    std::vector<std::int32_t> byDegree(n);
    std::iota(byDegree.begin(), byDegree.end(), 0);
    // Joints of degree 0 sort first, and each forms a part of its own.
    std::stable_sort(byDegree.begin(), byDegree.end(),
                     [&](std::int32_t a, std::int32_t b) { return g.degree(a) < g.degree(b); });
    std::vector<std::int32_t> neighbours;
    for (std::int32_t seed : byDegree) {
        if (numbered[static_cast<std::size_t>(seed)]) continue;
        // The queue head starts at this part's root. Joints are marked when queued, so each enters
        // order once.
        const std::int32_t root = PseudoPeripheral(g, seed, mark, stamp);
        std::size_t head = order.size();
        order.push_back(root);
        numbered[static_cast<std::size_t>(root)] = 1;
        while (head < order.size()) {
            const auto v = static_cast<std::size_t>(order[head++]);
            neighbours.clear();
            for (std::size_t e = g.start[v]; e < g.start[v + 1]; ++e)
                if (!numbered[static_cast<std::size_t>(g.next[e])]) neighbours.push_back(g.next[e]);
            std::stable_sort(
                neighbours.begin(), neighbours.end(),
                [&](std::int32_t a, std::int32_t b) { return g.degree(a) < g.degree(b); });
            for (std::int32_t w : neighbours) {
                numbered[static_cast<std::size_t>(w)] = 1;
                order.push_back(w);
            }
        }
    }
    // Reversing the whole list also reverses the order of the connected parts.
    std::reverse(order.begin(), order.end());
    return order;
}

std::vector<std::int32_t> FreeEquationOrder(const TIDMatrica& ID, std::int32_t nFree,
                                            const std::vector<std::int32_t>& jointOrder) {
    std::vector<std::int32_t> pos(static_cast<std::size_t>(std::max(nFree, 0)), -1);
    std::int32_t next = 0;
    for (std::int32_t j : jointOrder) {
        for (std::size_t k = 0; k < 3 && k < ID.size(); ++k) {
            if (j < 0 || static_cast<std::size_t>(j) >= ID[k].size()) continue;
            const std::int32_t e = ID[k][static_cast<std::size_t>(j)];
            // Suppose joint 0 has only its rotation free (equation 0) and joint 1 has free
            // equations 1, 2 and 3. With joint order {1,0}, equations 1, 2 and 3 take rows 0, 1
            // and 2, and equation 0 takes row 3, so pos = {3,0,1,2}.
            if (e >= 0 && e < nFree && pos[static_cast<std::size_t>(e)] < 0)
                pos[static_cast<std::size_t>(e)] = next++;
        }
    }
    // Free equations of joints missing from the order keep their relative order at the end.
    for (auto& p : pos)
        if (p < 0) p = next++;
    return pos;
}

std::vector<std::int32_t> IdentityOrder(std::int32_t n) {
    // A negative n gives an empty order.
    std::vector<std::int32_t> v(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

}  // namespace vamora
