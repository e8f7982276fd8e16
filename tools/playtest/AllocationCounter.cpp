#include "playtest/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace playtest {
namespace {

// Plain values: only the counted thread touches them, and a thread-local flag needs no construction.
thread_local bool t_isCounted = false;
int64_t g_count = 0;

void* Allocate(std::size_t size, std::size_t alignment) noexcept {
    if (t_isCounted) ++g_count;
    if (size == 0) size = 1;
    // The replaced operator new cannot allocate through itself, so it takes memory from the C heap.
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);  // NOLINT(cppcoreguidelines-no-malloc)
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    void* memory = Allocate(size, alignment);
    if (!memory) throw std::bad_alloc();
    return memory;
}

// Gives back what Allocate took from the C heap.
void Free(void* memory) noexcept {
    std::free(memory);  // NOLINT(cppcoreguidelines-no-malloc): the replaced operator delete frees what malloc gave
}

}  // namespace

void AllocationCounter::Start() {
    t_isCounted = true;
}

void AllocationCounter::Stop() {
    t_isCounted = false;
}

int64_t AllocationCounter::Count() {
    return g_count;
}

}  // namespace playtest

// Every form of new goes through Allocate, and every form of delete frees what it gave.
using playtest::Allocate;
using playtest::AllocateOrThrow;
using playtest::Free;
constexpr std::size_t kPlain = alignof(std::max_align_t);

void* operator new(std::size_t size) {
    return AllocateOrThrow(size, kPlain);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size, kPlain);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, kPlain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, kPlain);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* memory) noexcept {
    Free(memory);
}
void operator delete[](void* memory) noexcept {
    Free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    Free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    Free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    Free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    Free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    Free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    Free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    Free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    Free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    Free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    Free(memory);
}
