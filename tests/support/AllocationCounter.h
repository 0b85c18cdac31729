#pragma once
// Counts calls of the global operator new, so a test or a benchmark can
// check that steady-state work allocates nothing:
//
//   AllocationCounter count;
//   animator.Update(dt);
//   EXPECT_EQ(count.allocations(), 0);
//
// Linking pd_allocation_counter replaces every form of the global
// allocation functions in that executable (new and delete always pair up,
// also under the address sanitizer).

namespace pd::testing {

/// Allocations since the program started.
long AllocationCount();

class AllocationCounter {
public:
    AllocationCounter() : _start(AllocationCount()) {}
    long allocations() const { return AllocationCount() - _start; }

private:
    long _start;
};

}  // namespace pd::testing
