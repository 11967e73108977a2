#pragma once
// The upper halves of the processor's 256-bit vector registers, as code that uses them may
// leave them.
//
// Our own code is compiled for the base x86-64 instruction set (128-bit SSE). When a library
// runs 256-bit AVX code and returns without clearing the upper halves of the registers, every
// later SSE instruction carries a false dependency on them, and every call into the AVX
// versions of the maths library (sine, cosine, arc tangent) pays a state transition: the same
// instructions then take several times as long. Constructing QSettings leaves them so on the
// machines we measured (a time history ran 2.7 times slower in vamora-cli than the same code in
// a process without it). Clearing them after such a call costs one instruction.

namespace vamora {

/// Marks the upper halves of the vector registers as unused (VZEROUPPER) where the processor
/// has them; nothing elsewhere.
inline void ClearUpperVectorHalves() {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx")) __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

}  // namespace vamora
