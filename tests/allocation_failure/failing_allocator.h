// The program's operator new, replaced so that a test can make the Nth
// allocation from the moment it arms the count fail (std::bad_alloc, or null
// for the nothrow forms), once.  Every module of the process allocates
// through it, the loaded component and its library included.
#pragma once

namespace failing_allocator {

// Counts allocations from now on and fails the nth (n >= 1).
void FailAt(long n);
// Stops counting; answers whether the armed allocation was reached and failed.
bool Disarm();
// Allocations counted since FailAt.
long Counted();

}  // namespace failing_allocator
