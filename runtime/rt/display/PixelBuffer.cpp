#include "rt/display/PixelBuffer.h"

#include <cstdlib>
#include <new>
#include <utility>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RT_PIXELS_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define RT_PIXELS_CHECKED 1
#endif

// Under AddressSanitizer every buffer comes from the C library, so that
// writes past a bitmap's end are caught.
#if (defined(__unix__) || defined(__APPLE__)) && !defined(RT_PIXELS_CHECKED)
#include <sys/mman.h>
#define RT_PIXELS_MAPPED 1
#endif

namespace rt {

PixelBuffer::PixelBuffer(size_t count) : count_(count) {
    if (count == 0) return;
    if (count > SIZE_MAX / sizeof(uint32_t)) throw std::bad_alloc();
    const size_t bytes = count * sizeof(uint32_t);
#ifdef RT_PIXELS_MAPPED
    if (bytes >= kMappedBytes) {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        data_ = static_cast<uint32_t*>(p);
        mapped_ = true;
        return;
    }
#endif
    data_ = static_cast<uint32_t*>(std::calloc(count, sizeof(uint32_t)));
    if (!data_) throw std::bad_alloc();
}

PixelBuffer::~PixelBuffer() {
    release();
}

PixelBuffer::PixelBuffer(PixelBuffer&& o) noexcept
    : data_(std::exchange(o.data_, nullptr)), count_(std::exchange(o.count_, 0)), mapped_(std::exchange(o.mapped_, false)) {}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& o) noexcept {
    if (this != &o) {
        release();
        data_ = std::exchange(o.data_, nullptr);
        count_ = std::exchange(o.count_, 0);
        mapped_ = std::exchange(o.mapped_, false);
    }
    return *this;
}

bool PixelBuffer::mapsLargeBuffers() {
#ifdef RT_PIXELS_MAPPED
    return true;
#else
    return false;
#endif
}

void PixelBuffer::release() {
    if (!data_) return;
#ifdef RT_PIXELS_MAPPED
    if (mapped_) {
        munmap(data_, count_ * sizeof(uint32_t));
        data_ = nullptr;
        return;
    }
#endif
    std::free(data_);
    data_ = nullptr;
}

}  // namespace rt
