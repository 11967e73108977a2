#pragma once
// The inner product of the solvers' innermost loops.

namespace vamora {

/// a . b over n elements (none when n <= 0), in four interleaved partial sums: one running sum
/// waits for each addition before the next, four keep the floating-point unit busy and let the
/// loop vectorise. The rounding is that of any other order of the same sum.
template <class Index>
inline double Dot(const double* a, const double* b, Index n) {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    Index k = 0;
    for (; k + 4 <= n; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < n; ++k)
        s0 += a[k] * b[k];
    return (s0 + s1) + (s2 + s3);
}

}  // namespace vamora
