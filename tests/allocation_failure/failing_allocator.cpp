/*
 * Replaces the global allocation and deallocation operators so that a test can make one chosen
 * allocation fail. FailAt resets the counter and arms a target. Every replaced operator new goes
 * through Allocate or AllocateAligned, which ask FailsNow first and throw std::bad_alloc when the
 * count reaches the target. The nothrow forms turn that throw into a null return. Every delete
 * goes to std::free, which matches the malloc and aligned_alloc calls below. Disarm stops the
 * counting and reports whether the failure fired.
 */
#include "failing_allocator.h"

#include <cstdlib>
#include <new>

namespace {

long g_failAt = 0;  // 0: not counting
long g_count = 0;
bool g_failed = false;

bool FailsNow() {
    // Counting happens only while armed. With g_failAt at 3, the third allocation after FailAt
    // fails, and every later one succeeds because the count has moved past 3.
    if (g_failAt == 0 || ++g_count != g_failAt) return false;
    g_failed = true;
    return true;
}

void* Allocate(std::size_t size) {
    if (FailsNow()) throw std::bad_alloc();
    // malloc(0) may return null, so a zero-size request is taken as one byte; a null result then
    // means only that memory ran out.
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (FailsNow()) throw std::bad_alloc();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc needs the size to be a multiple of the alignment, so the size is rounded up.
    // For example, size 40 with alignment 32 becomes (40 + 31) / 32 * 32 = 64.
    if (void* block = std::aligned_alloc(align, (size + align - 1) / align * align)) return block;
    throw std::bad_alloc();
}

}  // namespace

namespace failing_allocator {

void FailAt(long n) {
    g_count = 0;
    g_failed = false;
    g_failAt = n;
}

bool Disarm() {
    g_failAt = 0;
    return g_failed;
}

long Counted() { return g_count; }

}  // namespace failing_allocator

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
// The array nothrow form forwards to the scalar nothrow form, so it is counted once and also
// returns null on the armed failure.
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
