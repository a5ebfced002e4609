// heapaddr and heapbit: bitmap position to block address and back.
#include "heapbits.h"

#include "heap.h"

char* heapaddr(const uint32_t* word, int32_t bit) {
    uintptr_t w = (uintptr_t)word - (uintptr_t)heapbase();
    return heapdata + w * 2048 + 256 * (bit & 31);
}

HeapBit heapbit(const char* block) {
    uintptr_t d = (uintptr_t)(block - heapdata);
    return {(uint32_t*)(heapbase() + 4 * (d / 8192)), (int32_t)((d / 256) % 32)};
}
