#pragma once
// Every form of the global operator new and delete, replaced by ones that count: the plain, array,
// nothrow and aligned forms. The sanitizer build lets a program replace them, so the counts hold
// there too. Include this header in exactly one source of a test program.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace counted_new {

// Allocations through operator new since the program started, on every thread.
inline std::atomic<std::int64_t> allocations{0};
// Blocks allocated and not yet freed.
inline std::atomic<std::int64_t> live{0};

inline void* take(std::size_t n, std::size_t align) {
    if (n == 0) n = 1;
    void* p = nullptr;
    if (align <= alignof(std::max_align_t)) {
        p = std::malloc(n);
    } else {
        p = std::aligned_alloc(align, (n + align - 1) / align * align);
    }
    if (p) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        live.fetch_add(1, std::memory_order_relaxed);
    }
    return p;
}

inline void* take_or_throw(std::size_t n, std::size_t align) {
    if (void* p = take(n, align)) return p;
    throw std::bad_alloc();
}

inline void give(void* p) noexcept {
    if (!p) return;
    live.fetch_sub(1, std::memory_order_relaxed);
    std::free(p);
}

}  // namespace counted_new

void* operator new(std::size_t n) {
    return counted_new::take_or_throw(n, 0);
}
void* operator new[](std::size_t n) {
    return counted_new::take_or_throw(n, 0);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return counted_new::take(n, 0);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return counted_new::take(n, 0);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return counted_new::take_or_throw(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return counted_new::take_or_throw(n, static_cast<std::size_t>(a));
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return counted_new::take(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return counted_new::take(n, static_cast<std::size_t>(a));
}

void operator delete(void* p) noexcept {
    counted_new::give(p);
}
void operator delete[](void* p) noexcept {
    counted_new::give(p);
}
void operator delete(void* p, std::size_t) noexcept {
    counted_new::give(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    counted_new::give(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    counted_new::give(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    counted_new::give(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    counted_new::give(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    counted_new::give(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    counted_new::give(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    counted_new::give(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    counted_new::give(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    counted_new::give(p);
}
