// The allocator's settings and trimming where the C library offers them (glibc); nothing elsewhere.
#include "engine/platform/sdl/heap_release.h"

#include <cstddef>  // defines __GLIBC__ with the C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::sdl {

namespace {
// Smaller than any picture or frame, larger than everyday objects and strings.
constexpr int kLargeBuffer = 256 * 1024;
}  // namespace

void MapLargeBuffersApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
    mallopt(M_TRIM_THRESHOLD, kLargeBuffer);
#endif
}

void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine::sdl
