// The heap: first blocks, first fit, growth, release, exhaustion, and the
// two byte movers. Allocation state is process-wide, so every check that
// needs a fresh heap runs in a re-executed child that exits 0 only when
// all its expectations held.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/mman.h>
#include <unistd.h>

#include <vector>

#include "core/app.h"
#include "core/heap.h"

namespace {

const int32_t MiB = 1024 * 1024;

void freshprocess() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

// Runs body in a fresh process; passes when it ends with status 0.
#define IN_FRESH_HEAP(body)                                                 \
    do {                                                                    \
        freshprocess();                                                     \
        EXPECT_EXIT(                                                        \
            {                                                               \
                body;                                                       \
                fflush(stdout);                                             \
                _exit(::testing::Test::HasFailure() ? 1 : 0);               \
            },                                                              \
            ::testing::ExitedWithCode(0), "");                              \
    } while (0)

uint32_t bitmapword(int i) { return ((uint32_t*)heapbase())[i]; }

bool allzero(const char* p, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if (p[i]) return false;
    return true;
}

void release(char* loc, int32_t cap) {
    Descriptor d{};
    d.loc = d.base = loc;
    d.cap = cap;
    memfree(&d);
}

TEST(Heap, FirstAllocationCreatesTheHeap) {
    struct Case {
        int32_t bytes, size;
    } cases[] = {{1, 256}, {256, 256}, {257, 512}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        IN_FRESH_HEAP({
            ASSERT_EQ(heapblock[0], 0);
            Block b = memalloc(c.bytes);
            char* base = heapbase();
            ASSERT_NE(base, nullptr);
            EXPECT_EQ((uintptr_t)base % 4096, 0u);
            EXPECT_EQ(b.addr, base + 4096);
            EXPECT_EQ(heapdata, base + 4096);
            EXPECT_EQ(b.size, c.size);
            EXPECT_EQ(heapend, base + 8192);
            EXPECT_EQ(lastblock, b.addr);
            EXPECT_EQ(lastsize, c.size);
            // The rest of the argument block is as the kernel was given it.
            EXPECT_EQ(heapblock[1], 8192);
            EXPECT_EQ(heapblock[2], 7);
            EXPECT_EQ(heapblock[3], 0x22);
            EXPECT_EQ(bitmapword(0), c.size == 256 ? 1u : 3u);
            EXPECT_TRUE(allzero(base + 4096 + c.size, 4096 - c.size));
        });
    }
}

TEST(Heap, FirstFitReusesAReleasedBlockZeroFilled) {
    IN_FRESH_HEAP({
        Block a = memalloc(256);
        Block b = memalloc(256);
        EXPECT_EQ(b.addr, a.addr + 256);
        for (int i = 0; i < 256; ++i) a.addr[i] = (char)0xA5;
        release(a.addr, 256);
        Block c = memalloc(256);
        EXPECT_EQ(c.addr, a.addr);
        EXPECT_TRUE(allzero(c.addr, 256));
    });
}

// A reused block that runs past the mapped end: the old part is cleared,
// the new pages are the kernel's zeros. Runs of whole bitmap words too.
TEST(Heap, ReuseAcrossTheMappedEndIsZeroFilled) {
    IN_FRESH_HEAP({
        Block a = memalloc(4096 * 3);
        memfill(a.addr, a.size, 0x5A);
        release(a.addr, a.size);
        Block big = memalloc(256 * 100);  // four bitmap words and more
        EXPECT_EQ(big.addr, a.addr);
        EXPECT_TRUE(allzero(big.addr, big.size));
        EXPECT_GE(heapend, big.addr + big.size);
        Block next = memalloc(256);
        EXPECT_EQ(next.addr, big.addr + big.size);
    });
}

TEST(Heap, FirstFitSkipsHolesTooSmall) {
    IN_FRESH_HEAP({
        Block a = memalloc(256);
        Block b = memalloc(256);
        Block c = memalloc(256);
        release(b.addr, 256);
        Block two = memalloc(512);  // the one-granule hole is too small
        EXPECT_EQ(two.addr, c.addr + 256);
        Block one = memalloc(1);
        EXPECT_EQ(one.addr, b.addr);
        (void)a;
    });
}

TEST(Heap, RunsCrossBitmapWords) {
    IN_FRESH_HEAP({
        Block a = memalloc(31 * 256);
        Block b = memalloc(2 * 256);  // granules 31 and 32
        EXPECT_EQ(b.addr, a.addr + 31 * 256);
        EXPECT_EQ(bitmapword(0), 0xFFFFFFFFu);
        EXPECT_EQ(bitmapword(1), 1u);
        release(b.addr, 512);
        EXPECT_EQ(bitmapword(0), 0x7FFFFFFFu);
        EXPECT_EQ(bitmapword(1), 0u);
        // A full first word is skipped whole.
        memalloc(256);
        Block c = memalloc(256);
        EXPECT_EQ(c.addr, heapdata + 32 * 256);
    });
}

TEST(Heap, GrowsTheMappingInPlace) {
    IN_FRESH_HEAP({
        Block b = memalloc(5000);
        char* base = heapbase();
        EXPECT_EQ(b.addr, base + 4096);
        EXPECT_EQ(b.size, 5120);
        EXPECT_EQ(heapend, base + 12288);
        EXPECT_TRUE(allzero(b.addr, b.size));
        b.addr[b.size - 1] = 1;  // the grown page is really there
        // A block ending exactly on the mapped end needs no growth.
        Block c = memalloc(12288 - 4096 - 5120);
        EXPECT_EQ(c.addr, b.addr + 5120);
        EXPECT_EQ(heapend, base + 12288);
        Block d = memalloc(1);
        EXPECT_EQ(heapend, base + 16384);
        d.addr[255] = 1;
        EXPECT_EQ(heapbase(), base);
    });
}

TEST(Heap, ReleaseFreesTheDescriptorsGranules) {
    struct Case {
        int32_t cap;
        uint32_t left;  // bitmap word 0 after the release
    } cases[] = {{512, 0b100}, {256, 0b110}, {100, 0b110}, {0, 0b110}, {768, 0b000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cap);
        IN_FRESH_HEAP({
            Block a = memalloc(512);
            memalloc(256);
            EXPECT_EQ(bitmapword(0), 0b111u);
            release(a.addr, c.cap);
            EXPECT_EQ(bitmapword(0), c.left);
        });
    }
}

TEST(Heap, ReleaseIgnoresAddressesOutsideTheHeap) {
    IN_FRESH_HEAP({
        Descriptor none{};
        memfree(&none);  // before the heap exists
        memalloc(256);
        none.cap = 512;
        memfree(&none);
        char outside[16];
        release(outside, 256);
        EXPECT_EQ(bitmapword(0), 1u);
    });
}

// Exhaustion ends the program through the run-time error exit, status 3.
void exhaust(int32_t first, int32_t second) {
    hstdout = 2;  // the message is what the death test reads
    memalloc(first);
    if (second) memalloc(second);
    _exit(0);
}

TEST(Heap, ExhaustionEndsWithStatus3) {
    freshprocess();
    // 8 MiB fits exactly; one more byte does not.
    EXPECT_EXIT(exhaust(8 * MiB, 0), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(exhaust(8 * MiB, 1), ::testing::ExitedWithCode(3), "^Insufficient memory\r\n$");
    EXPECT_EXIT(exhaust(8 * MiB + 1, 0), ::testing::ExitedWithCode(3), "Insufficient memory");
    EXPECT_EXIT(exhaust(4 * MiB, 4 * MiB + 256), ::testing::ExitedWithCode(3), "Insufficient memory");
    EXPECT_EXIT(exhaust(0x7FFFFFFF, 0), ::testing::ExitedWithCode(3), "Insufficient memory");
}

// Something mapped right after the heap stops growth in place: an error,
// never a moved heap.
void blockedgrowth() {
    hstdout = 2;
    memalloc(1);
    void* p = mmap(heapend, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (p != heapend) _exit(9);
    memalloc(8192);
    _exit(0);
}

TEST(Heap, GrowthThatCannotStayInPlaceEndsWithStatus3) {
    freshprocess();
    EXPECT_EXIT(blockedgrowth(), ::testing::ExitedWithCode(3), "Insufficient memory");
}

TEST(MemFill, FillsExactlyCountBytes) {
    for (int32_t offset : {0, 1, 3})
        for (int32_t count : {0, 1, 3, 4, 5, 31, 32, 33, 64, 70, -4}) {
            std::vector<char> buf(128, 'x');
            memfill(buf.data() + 8 + offset, count, 0x1234);
            int32_t n = count > 0 ? count : 0;
            for (int32_t i = 0; i < 128; ++i) {
                bool inside = i >= 8 + offset && i < 8 + offset + n;
                ASSERT_EQ(buf[i], inside ? 0x34 : 'x')
                    << "offset " << offset << " count " << count << " byte " << i;
            }
        }
}

TEST(MemCopy, CopiesExactlyCountBytesAscending) {
    for (int32_t offset : {0, 1, 2})
        for (int32_t count : {0, 1, 3, 4, 5, 7, 8, 33, -1, -3}) {
            std::vector<char> src(64), dst(64, 'x');
            for (int i = 0; i < 64; ++i) src[i] = (char)i;
            memcopy(src.data() + 1, dst.data() + offset + 4, count);
            int32_t n = count > 0 ? count : 0;
            for (int32_t i = 0; i < 64; ++i) {
                int32_t k = i - offset - 4;
                char want = k >= 0 && k < n ? (char)(k + 1) : 'x';
                ASSERT_EQ(dst[i], want) << "offset " << offset << " count " << count << " byte " << i;
            }
        }
    // Ascending order makes a copy to a lower overlapping range safe.
    char s[] = "abcdefghij";
    memcopy(s + 2, s, 8);
    EXPECT_STREQ(s, "cdefghijij");
}

}  // namespace
