#pragma once
#include <cstddef>
#include <cstdint>

namespace rt {

// The pixels of one bitmap, zeroed when made. Large buffers are mappings of
// their own: freed, their memory goes back to the system (the C library's
// heap would keep it all for its next allocations; here only the latest
// kKeptBytes are kept, for buffers of the same size), and the pages of a
// fresh one take no memory until something is written to them.
class PixelBuffer {
public:
    PixelBuffer() = default;
    explicit PixelBuffer(size_t count);  // throws std::bad_alloc when out of memory
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;
    PixelBuffer(PixelBuffer&& o) noexcept;
    PixelBuffer& operator=(PixelBuffer&& o) noexcept;

    uint32_t* data() { return data_; }
    const uint32_t* data() const { return data_; }
    size_t size() const { return count_; }
    uint32_t* begin() { return data_; }
    uint32_t* end() { return data_ + count_; }
    uint32_t& operator[](size_t i) { return data_[i]; }
    const uint32_t& operator[](size_t i) const { return data_[i]; }

    // Buffers of at least this many bytes get a mapping of their own
    // (where the system has mappings, and not under AddressSanitizer).
    static constexpr size_t kMappedBytes = size_t(64) << 10;
    static constexpr size_t kKeptBytes = size_t(12) << 20;
    static bool mapsLargeBuffers();
    bool mapped() const { return mapped_; }

private:
    void release();
    uint32_t* data_ = nullptr;
    size_t count_ = 0;
    bool mapped_ = false;
};

}  // namespace rt
