/*
 * Replaces the global new and delete to count heap allocations while a test has counting switched
 * on. Every new form goes through Allocate, and every delete form goes straight to free.
 */
#include "window/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic, because any thread may allocate. Both are constant-initialized, so allocations before
// main find them ready.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// Every plain form is replaced, so that all of them pair with free().
namespace {
void* Allocate(std::size_t size) noexcept {
  if (counting) ++allocations;
  // malloc(0) may return null, which would look like a failure, so at least one byte is requested.
  return std::malloc(size ? size : 1);
}
void* AllocateOrThrow(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

namespace test {

// Starting resets the total, and stopping keeps it for Allocations to read.
void CountAllocations(bool on) {
  if (on) allocations = 0;
  counting = on;
}

long Allocations() {
  return allocations;
}

}  // namespace test
