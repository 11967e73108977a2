/*
 * Replaces the global operator new and delete so each allocation passes through Allocate and
 * Release, which keep a running byte count and its peak in atomics. Counts use malloc_usable_size,
 * so they include the allocator's rounding rather than the requested sizes.
 */
#include "memory_tracker.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace vamora::bench {
namespace {
std::atomic<std::size_t> current{0};
std::atomic<std::size_t> peak{0};

void* Allocate(std::size_t size) {
    // A zero-byte request still gets a distinct pointer, as operator new requires.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    const std::size_t now = current += malloc_usable_size(p);
    std::size_t seen = peak.load();
    // Raise peak to now unless another thread has already stored a larger value;
    // compare_exchange_weak reloads seen on failure.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return p;
}

void Release(void* p) {
    if (!p) return;
    current -= malloc_usable_size(p);
    std::free(p);
}
}  // namespace

std::size_t AllocatedBytes() {
    return current.load();
}
std::size_t PeakBytes() {
    return peak.load();
}
void ResetPeak() {
    peak = current.load();
}

}  // namespace vamora::bench

void* operator new(std::size_t size) {
    return vamora::bench::Allocate(size);
}
void* operator new[](std::size_t size) {
    return vamora::bench::Allocate(size);
}
void operator delete(void* p) noexcept {
    vamora::bench::Release(p);
}
void operator delete[](void* p) noexcept {
    vamora::bench::Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    vamora::bench::Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    vamora::bench::Release(p);
}
