#include "rt/core/Heap.h"

#include <cstdlib>  // defines __GLIBC__ under the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rt {

void setUpHeap() {
#if defined(__GLIBC__)
    // The C library's own starting value, held: setting it turns off the
    // raising (and the trim threshold's with it, which stays at 128 KB).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace rt
