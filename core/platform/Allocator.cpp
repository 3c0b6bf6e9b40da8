#include "core/platform/Allocator.h"

#include <cstdlib>  // brings glibc's version macros

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);                       // one pool for every thread
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);   // blocks below 64 MiB come from (and go back to) it
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);  // and it keeps up to 256 MiB free at its top
#endif
}

}  // namespace platform
