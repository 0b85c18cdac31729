#pragma once
// Counts calls of the global operator new, so a test can check that a piece
// of steady-state work allocates nothing:
//
//   AllocationCounter count;
//   animator.Update(dt);
//   EXPECT_EQ(count.allocations(), 0);
//
// This header replaces the global allocation functions: include it in
// exactly one source file of a test executable. Every non-aligned form is
// replaced so that new and delete always pair up (also under the address
// sanitizer, which checks that they do).

#include <atomic>
#include <cstdlib>
#include <new>

namespace pd::testing {

inline std::atomic<long> g_allocations{0};

class AllocationCounter {
public:
    AllocationCounter() : _start(g_allocations.load()) {}
    long allocations() const { return g_allocations.load() - _start; }

private:
    long _start;
};

}  // namespace pd::testing

namespace pd::testing::detail {
inline void* CountedAlloc(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace pd::testing::detail

void* operator new(std::size_t n) { return pd::testing::detail::CountedAlloc(n); }
void* operator new[](std::size_t n) { return pd::testing::detail::CountedAlloc(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++pd::testing::g_allocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    ++pd::testing::g_allocations;
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
