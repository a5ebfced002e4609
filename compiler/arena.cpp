// Memory for the compiler: allocation is a pointer bump in large blocks
// that are never given back, with freed small records kept on lists by size
// for reuse. The blocks ask for huge pages: on a virtual machine a page
// fault costs more than the work done on the page.
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <new>

namespace {

// A small first block serves small sources without the cost of zeroing a
// huge page; large sources go on in large blocks of huge pages.
const size_t firstblock = size_t(1) << 20;
const size_t blocksize = size_t(64) << 20;
const size_t header = 16;  // the record's size class, keeping 16-byte alignment
const size_t classes = 256;  // sizes up to 4 KiB, in steps of 16
char* next = nullptr;
char* end = nullptr;
void* freed[classes + 1];

void* bump(size_t n) {
    if (next == nullptr || n > (size_t)(end - next)) {
        const bool first = next == nullptr;
        const size_t want = first ? firstblock : blocksize;
        size_t size = n > want ? (n + 4095) & ~(size_t)4095 : want;
        void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) throw std::bad_alloc();
        if (!first) madvise(block, size, MADV_HUGEPAGE);
        next = (char*)block;
        end = next + size;
    }
    void* p = next;
    next += n;
    return p;
}

void* allocate(size_t n) {
    size_t c = (n + 15) / 16;
    if (c == 0) c = 1;
    if (c <= classes && freed[c]) {
        void* p = freed[c];
        freed[c] = *(void**)p;
        return p;
    }
    char* p = (char*)bump(header + (c <= classes ? c * 16 : (n + 15) & ~(size_t)15));
    *(size_t*)p = c;
    return p + header;
}

void release(void* p) {
    if (!p) return;
    size_t c = *(size_t*)((char*)p - header);
    if (c > classes) return;
    *(void**)p = freed[c];
    freed[c] = p;
}

// Alignments above 16 are rare: such records are never reused.
void* allocatealigned(size_t n, size_t align) {
    if (align <= 16) return allocate(n);
    char* p = (char*)bump(n + align + header);
    uintptr_t at = ((uintptr_t)p + header + align - 1) & ~(uintptr_t)(align - 1);
    *(size_t*)(at - header) = classes + 1;
    return (void*)at;
}

}  // namespace

void* operator new(size_t n) { return allocate(n); }
void* operator new[](size_t n) { return allocate(n); }
void* operator new(size_t n, std::align_val_t a) { return allocatealigned(n, (size_t)a); }
void* operator new[](size_t n, std::align_val_t a) { return allocatealigned(n, (size_t)a); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, size_t) noexcept { release(p); }
void operator delete[](void* p, size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { release(p); }
