/*
 * Limits glibc's malloc to one arena and returns free heap memory; elsewhere both do nothing.
 */
#include "app/HeapTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pt {

void ShareOneHeapBetweenThreads() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace pt
