// Arrays (dimensioning, element address, bounds check) and variants.
#include <gtest/gtest.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/app.h"
#include "core/arrays.h"

namespace {

struct Bounds {
    int32_t lower, upper;
};

// What compiled code stores before arraydim: bounds, element size,
// dimension count minus 1 and the lower-bound flag.
ArrayRecord declare(int32_t size, std::vector<Bounds> dims, bool lowerbounds, int32_t mode = 0) {
    ArrayRecord a{};
    for (size_t k = 0; k < dims.size(); ++k) {
        a.L[k] = dims[k].lower;
        a.U[k] = dims[k].upper;
    }
    a.S[0] = size;
    a.dims = (uint16_t)(dims.size() - 1);
    a.lbflag = lowerbounds;
    arraydim(&a, mode);
    return a;
}

void redim(ArrayRecord& a, int32_t upper, int32_t mode) {
    a.U[0] = upper;
    arraydim(&a, mode);
}

int32_t* element(ArrayRecord& a, int32_t i) {
    return (int32_t*)arraycheck(&a, arrayaddr(&a, &i));
}

struct Shape {
    const char* name;
    int32_t size;
    std::vector<Bounds> dims;
    bool lowerbounds;
    std::vector<int32_t> strides;
    int32_t len;
};

const Shape shapes[] = {
    {"0..9 x4", 4, {{0, 9}}, false, {4}, 40},
    {"0..2,0..3 x8", 8, {{0, 2}, {0, 3}}, false, {8, 24}, 96},
    {"5..10 x4", 4, {{5, 10}}, true, {4}, 24},
    {"1..2,-1..1,0..3 x2", 2, {{1, 2}, {-1, 1}, {0, 3}}, true, {2, 4, 12}, 48},
    {"five dims x1", 1, {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 2}}, false, {1, 2, 4, 8, 16}, 48},
    {"0..255 x10", 10, {{0, 255}}, false, {10}, 2560},
};

TEST(Arrays, DimensionSetsStridesAndLength) {
    for (const Shape& s : shapes) {
        ArrayRecord a = declare(s.size, s.dims, s.lowerbounds);
        for (size_t k = 0; k < s.strides.size(); ++k)
            EXPECT_EQ(a.S[k], s.strides[k]) << s.name << " S[" << k << "]";
        EXPECT_EQ(a.len, s.len) << s.name;
        EXPECT_EQ(a.pos, 0) << s.name;
        ASSERT_NE(a.loc, nullptr) << s.name;
        EXPECT_EQ(a.loc, a.base) << s.name;
        EXPECT_GT(a.cap, a.len) << s.name;
        // The buffer routines must leave the dimension fields alone.
        EXPECT_EQ(a.dims, s.dims.size() - 1) << s.name;
        EXPECT_EQ(a.lbflag, s.lowerbounds) << s.name;
        EXPECT_EQ(a.L[0], s.dims[0].lower) << s.name;
    }
}

struct Access {
    int shape;
    std::vector<int32_t> indexes;
    int32_t offset;  // -1: run-time error 3
};

const Access accesses[] = {
    {0, {0}, 0},
    {0, {9}, 36},
    {0, {10}, -1},
    {0, {-1}, -1},
    {1, {1, 2}, 56},
    {1, {2, 3}, 88},
    {1, {0, 4}, -1},
    {1, {5, 1}, 64},  // first index past its bound, offset still inside: not reported
    {2, {5}, 0},
    {2, {10}, 20},
    {2, {4}, -1},
    {2, {11}, -1},
    {3, {2, 1, 3}, 46},
    {3, {1, -1, 0}, 0},
    {3, {1, -2, 0}, -1},
    {4, {1, 1, 1, 1, 2}, 47},
    {0, {INT32_MAX}, -1},  // 4 x index wraps to offset -4
    {5, {255}, 2550},
    {5, {858993715}, -1},  // 10 x index wraps to offset 2558: the element straddles the end
};

std::string describe(const Access& c) {
    std::string s = shapes[c.shape].name;
    s += " (";
    for (int32_t i : c.indexes) s += std::to_string(i) + ",";
    return s + ")";
}

TEST(Arrays, ElementOffsets) {
    for (const Access& c : accesses) {
        if (c.offset < 0) continue;
        const Shape& s = shapes[c.shape];
        ArrayRecord a = declare(s.size, s.dims, s.lowerbounds);
        char* p = arrayaddr(&a, c.indexes.data());
        EXPECT_EQ(p - a.loc, c.offset) << describe(c);
        EXPECT_EQ(arraycheck(&a, p), p) << describe(c);
        EXPECT_EQ(a.pos, c.offset + s.size) << describe(c);
    }
}

TEST(ArraysDeathTest, IndexOutsideEndsWithStatus4) {
    for (const Access& c : accesses) {
        if (c.offset >= 0) continue;
        const Shape& s = shapes[c.shape];
        EXPECT_EXIT(
            {
                ArrayRecord a = declare(s.size, s.dims, s.lowerbounds);
                arraycheck(&a, arrayaddr(&a, c.indexes.data()));
            },
            testing::ExitedWithCode(4), "")
            << describe(c);
    }
}

TEST(ArraysDeathTest, UndimensionedArrayHasNoElements) {
    ArrayRecord a{};
    a.S[0] = 4;
    int32_t i = 0;
    EXPECT_EXIT(arraycheck(&a, arrayaddr(&a, &i)), testing::ExitedWithCode(4), "");
}

TEST(ArraysDeathTest, SizePast32BitsIsInsufficientMemory) {
    EXPECT_EXIT(declare(4, {{0, 99999}, {0, 99999}}, false), testing::ExitedWithCode(3), "");
    EXPECT_EXIT(declare(4, {{0, 0x3FFFFFFF}}, false), testing::ExitedWithCode(3), "");
}

TEST(Arrays, PosAfterCheckingElement3) {
    ArrayRecord a = declare(4, {{0, 9}}, false);
    element(a, 3);
    EXPECT_EQ(a.pos, 16);
}

TEST(Arrays, RedimKeepingContents) {
    for (int32_t mode : {1, 2}) {
        ArrayRecord a = declare(4, {{0, 9}}, false);
        for (int32_t i = 0; i <= 9; ++i) *element(a, i) = 100 + i;

        redim(a, 19, mode);
        EXPECT_EQ(a.len, 80);
        for (int32_t i = 0; i <= 19; ++i)
            EXPECT_EQ(*element(a, i), i <= 9 ? 100 + i : 0) << "mode " << mode << " element " << i;

        char* loc = a.loc;
        int32_t cap = a.cap;
        redim(a, 4, mode);
        EXPECT_EQ(a.len, 20);
        EXPECT_EQ(a.loc, loc);
        EXPECT_EQ(a.cap, cap);
        for (int32_t i = 0; i <= 4; ++i) EXPECT_EQ(*element(a, i), 100 + i);

        // Past a granule: the elements move with the buffer.
        redim(a, 199, mode);
        EXPECT_EQ(a.len, 800);
        EXPECT_GE(a.cap, 800);
        for (int32_t i = 0; i <= 4; ++i) EXPECT_EQ(*element(a, i), 100 + i);
        for (int32_t i = 20; i <= 199; ++i) ASSERT_EQ(*element(a, i), 0) << "element " << i;

        // Shrunk inside a large buffer, then grown to less than that
        // buffer: the new block is smaller than the old one.
        *element(a, 199) = 7;
        redim(a, 4, mode);
        redim(a, 9, mode);
        EXPECT_EQ(a.len, 40);
        EXPECT_EQ(a.cap, 256);
        for (int32_t i = 0; i <= 4; ++i) EXPECT_EQ(*element(a, i), 100 + i);
    }
}

TEST(Arrays, RedimKeepingContentsOfAFreshRecord) {
    ArrayRecord a{};
    a.U[0] = 9;
    a.S[0] = 4;
    arraydim(&a, 1);
    EXPECT_EQ(a.len, 40);
    ASSERT_NE(a.loc, nullptr);
    for (int32_t i = 0; i <= 9; ++i) EXPECT_EQ(*element(a, i), 0);
}

// DIM and REDIM as compiled code runs them: every element zero after a
// DIM, even in a buffer that is kept; PRESERVE zeroes only what it adds.
TEST(Arrays, DimensionAsCompiledCodeRunsIt) {
    ArrayRecord a{};
    const int32_t two[] = {1, 3, -1, 1};
    arraydimension(&a, 2, two, 4, 0);
    EXPECT_EQ((int)a.dims, 1);
    EXPECT_EQ((int)a.lbflag, 1);
    EXPECT_EQ(a.len, 36);
    const int32_t at[] = {3, 1};
    *(int32_t*)arrayelement(&a, at) = 5;
    EXPECT_EQ(*(int32_t*)(a.loc + 32), 5);

    const int32_t ten[] = {0, 9};
    arraydimension(&a, 1, ten, 4, 0);
    EXPECT_EQ((int)a.lbflag, 0);
    for (int32_t i = 0; i <= 9; ++i) *(int32_t*)arrayelement(&a, &i) = 100 + i;
    const int32_t four[] = {0, 4}, eight[] = {0, 8};
    arraydimension(&a, 1, four, 4, 1);
    arraydimension(&a, 1, eight, 4, 1);
    for (int32_t i = 0; i <= 8; ++i) EXPECT_EQ(*(int32_t*)arrayelement(&a, &i), i <= 4 ? 100 + i : 0) << i;
    arraydimension(&a, 1, four, 4, 0);
    for (int32_t i = 0; i <= 4; ++i) EXPECT_EQ(*(int32_t*)arrayelement(&a, &i), 0) << i;
}

TEST(ArraysDeathTest, ElementOfAnArrayNotDimensioned) {
    ArrayRecord a{};  // not even its element size is set
    int32_t i = 0;
    EXPECT_EXIT(arrayelement(&a, &i), testing::ExitedWithCode(4), "");
}

// Each index against its own dimension: one past a dimension whose offset
// lies inside the array, and ones whose offset wraps back to element 0.
TEST(ArraysDeathTest, ElementIndexOutsideItsDimension) {
    struct Case {
        std::vector<Bounds> dims;
        std::vector<int32_t> at;
    };
    const Case cases[] = {
        {{{0, 2}, {0, 2}}, {3, 0}},     {{{0, 2}, {0, 2}}, {0, -1}},   {{{0, 9}}, {INT32_MIN}},
        {{{0, 9}}, {1073741824}},        {{{0, 9}}, {-1073741824}},     {{{-2, 2}}, {-3}},
        {{{1, 3}, {-1, 1}}, {1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> bounds;
        for (const Bounds& b : c.dims) bounds.insert(bounds.end(), {b.lower, b.upper});
        EXPECT_EXIT(
            {
                ArrayRecord a{};
                arraydimension(&a, (int32_t)c.dims.size(), bounds.data(), 4, 0);
                arrayelement(&a, c.at.data());
            },
            testing::ExitedWithCode(4), "")
            << c.at[0];
    }
    // The bounds themselves are inside.
    ArrayRecord a{};
    const int32_t bounds[] = {-2, 2, 0, 1};
    arraydimension(&a, 2, bounds, 4, 0);
    const int32_t corners[][2] = {{-2, 0}, {2, 1}, {-2, 1}, {2, 0}};
    for (const int32_t* at : corners) EXPECT_EQ(arrayelement(&a, at), arrayaddr(&a, at)) << at[0] << "," << at[1];
}

// An upper bound below the lower one leaves a dimension empty: two of them
// do not multiply into elements.
TEST(ArraysDeathTest, EmptyDimensionsHaveNoElements) {
    ArrayRecord a = declare(4, {{0, -3}, {0, -3}}, false);
    EXPECT_EQ(a.len, 0);
    int32_t at[] = {0, 0};
    EXPECT_EXIT(arrayelement(&a, at), testing::ExitedWithCode(4), "");
}

// What a call does, run in a child: its output (the error row) and exit
// status, or what it returned.
template <class F>
std::string outcome(F call) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        hstdout = 1;
        std::string r = call();
        if (write(1, r.data(), r.size()) < 0) _exit(99);
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, (size_t)n);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return "status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ": " + out;
}

// The element computed in line against arrayelement: every index at and
// just past each bound of its own dimension (the others inside), and far
// ones whose offsets wrap, for one to three dimensions and each element
// type; and an array before its DIM.
template <class T>
void againstarrayelement(const std::vector<Bounds>& dims) {
    std::vector<int32_t> bounds;
    for (const Bounds& b : dims) bounds.insert(bounds.end(), {b.lower, b.upper});
    const int32_t n = (int32_t)dims.size();
    for (int32_t k = 0; k <= n; ++k) {
        std::vector<int32_t> values;
        if (k < n) values = {dims[k].lower - 1, dims[k].lower, dims[k].upper, dims[k].upper + 1};
        if (k < n && n == 1) values.insert(values.end(), {INT32_MIN, INT32_MAX, 1073741824, -1073741824});
        if (k == n) values = {0};  // the array not dimensioned
        for (int32_t v : values) {
            std::vector<int32_t> at;
            for (const Bounds& b : dims) at.push_back(b.lower + (b.upper - b.lower) / 2);
            if (k < n) at[k] = v;
            auto make = [&](ArrayRecord* a) {
                if (k < n) arraydimension(a, n, bounds.data(), (int32_t)sizeof(T), 0);
            };
            // The offset only: the element in line leaves the record's pos
            // as it was, where arrayelement moves it.
            auto report = [](ArrayRecord* a, char* p) { return "offset " + std::to_string(p - a->loc); };
            const std::string want = outcome([&] {
                ArrayRecord a{};
                make(&a);
                return report(&a, arrayelement(&a, at.data()));
            });
            const std::string got = outcome([&] {
                ArrayRecord a{};
                make(&a);
                char* p;
                if (n == 1) p = (char*)&arrayat<T>(&a, at[0]);
                else if (n == 2) p = (char*)&arrayat<T>(&a, Indexes<2>{{at[0], at[1]}});
                else p = (char*)&arrayat<T>(&a, Indexes<3>{{at[0], at[1], at[2]}});
                return report(&a, p);
            });
            std::string row = std::to_string(sizeof(T)) + "-byte elements, index";
            for (int32_t i : at) row += " " + std::to_string(i);
            EXPECT_EQ(got, want) << row << (k == n ? " (no DIM)" : "");
        }
    }
}

TEST(Arrays, InLineElementAgainstArrayelement) {
    againstarrayelement<int32_t>({{0, 9}});
    againstarrayelement<double>({{-2, 2}});
    againstarrayelement<Descriptor>({{1, 3}});
    againstarrayelement<Descriptor>({{1, 3}, {-1, 1}});
    againstarrayelement<double>({{0, 2}, {0, 3}});
    againstarrayelement<int32_t>({{0, 2}, {1, 2}, {-2, 0}});
    // An index past its dimension whose offset falls inside the array.
    EXPECT_EQ(outcome([] {
                  ArrayRecord a{};
                  const int32_t b[] = {0, 2, 0, 2};
                  arraydimension(&a, 2, b, 4, 0);
                  return std::to_string(arrayat<int32_t>(&a, Indexes<2>{{3, 0}}));
              }),
              "status 4: Array index error  \r\n");
}

TEST(Variants, NumbersKeepAll80Bits) {
    const long double numbers[] = {0.0L, -2.5L, 1.0L + 0x1p-63L, 1e4000L, -1e-4000L};
    for (long double x : numbers) {
        Variant v;
        memset(&v, 0xA5, sizeof v);
        varset(&v, x);
        EXPECT_EQ(v.tag, 0);
        EXPECT_EQ(memcmp(&v, &x, 10), 0) << (double)x;
        VarValue r = varget(&v);
        EXPECT_TRUE(r.isnumber);
        EXPECT_EQ(memcmp(&r.number, &x, 10), 0) << (double)x;
    }
}

TEST(Variants, TextFollowsItsVariable) {
    Descriptor s{};
    bufassign("hello", &s, 5);
    for (uint16_t tag : {1, 8}) {
        Variant v{};
        varset(&v, text(s), tag);
        EXPECT_EQ(v.tag, tag);
        EXPECT_EQ((const void*)v.ptr, s.loc);
        EXPECT_EQ(v.len, 5);

        char* loc = s.loc;
        bufassign(tag == 1 ? "jelly" : "hello", &s, 5);
        ASSERT_EQ(s.loc, loc);
        VarValue r = varget(&v);
        EXPECT_FALSE(r.isnumber);
        EXPECT_EQ(std::string(r.text.ptr, r.text.len), tag == 1 ? "jelly" : "hello");
    }
}

}  // namespace
