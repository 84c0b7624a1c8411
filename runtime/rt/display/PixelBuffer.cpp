#include "rt/display/PixelBuffer.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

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

#ifdef RT_PIXELS_MAPPED
namespace {

// The latest freed mappings, kept for a buffer of the same size: a fresh
// one costs a page fault per 4 KB written (some 2 ms for a scene strip, 30
// times what clearing a kept one costs), and strips come and go all through
// a scroll. Beyond kKeptBytes the oldest go back to the system.
struct Kept {
    void* p;
    size_t bytes;
};
struct KeptList {
    std::mutex m;
    std::vector<Kept> list;  // oldest first
    size_t bytes = 0;
};
// Never destroyed: bitmaps may be freed by other objects' destructors at exit.
KeptList& kept() {
    static KeptList* k = new KeptList;
    return *k;
}

void* takeKept(size_t bytes) {
    KeptList& k = kept();
    std::lock_guard<std::mutex> lock(k.m);
    for (auto it = k.list.rbegin(); it != k.list.rend(); ++it) {
        if (it->bytes != bytes) continue;
        void* p = it->p;
        k.bytes -= bytes;
        k.list.erase(std::next(it).base());
        return p;
    }
    return nullptr;
}

void keep(void* p, size_t bytes) {
    if (bytes > PixelBuffer::kKeptBytes) {
        munmap(p, bytes);
        return;
    }
    std::vector<Kept> out;
    {
        KeptList& k = kept();
        std::lock_guard<std::mutex> lock(k.m);
        k.list.push_back({p, bytes});
        k.bytes += bytes;
        size_t n = 0;
        while (k.bytes > PixelBuffer::kKeptBytes) k.bytes -= k.list[n++].bytes;
        out.assign(k.list.begin(), k.list.begin() + long(n));
        k.list.erase(k.list.begin(), k.list.begin() + long(n));
    }
    for (const Kept& old : out) munmap(old.p, old.bytes);
}

}  // namespace
#endif

PixelBuffer::PixelBuffer(size_t count) : count_(count) {
    if (count == 0) return;
    if (count > SIZE_MAX / sizeof(uint32_t)) throw std::bad_alloc();
    const size_t bytes = count * sizeof(uint32_t);
#ifdef RT_PIXELS_MAPPED
    if (bytes >= kMappedBytes) {
        if (void* p = takeKept(bytes)) {
            std::memset(p, 0, bytes);
            data_ = static_cast<uint32_t*>(p);
            mapped_ = true;
            return;
        }
        // Populated at once: every page is written or read soon, and one call
        // costs about half what a fault per page does.
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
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
        keep(data_, count_ * sizeof(uint32_t));
        data_ = nullptr;
        return;
    }
#endif
    std::free(data_);
    data_ = nullptr;
}

}  // namespace rt
