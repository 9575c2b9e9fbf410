#pragma once
// Counts the program's heap allocations through operator new while counting is on.
// Replaces the global operator new and delete: include it in exactly one source file of a
// test or benchmark program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace testsupport {

struct AllocationCount {
    std::atomic<long> count{0};
    std::atomic<bool> on{false};
    // Called for each counted allocation (a benchmark prints a stack there); counting is
    // off while it runs.
    void (*hook)() = nullptr;
};

inline AllocationCount& allocations() {
    static AllocationCount a;
    return a;
}

inline void noteAllocation() {
    AllocationCount& a = allocations();
    if (!a.on.load(std::memory_order_relaxed)) return;
    a.count.fetch_add(1, std::memory_order_relaxed);
    if (a.hook) {
        a.on = false;
        a.hook();
        a.on = true;
    }
}

} // namespace testsupport

// GCC cannot see that these pair malloc with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    testsupport::noteAllocation();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
