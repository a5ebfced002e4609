// Time per value of a split and a join: ours against gmtime_r + timegm on
// the same 1,000,000 values spread over 0 to 2^32 - 1. Each side runs five
// times, interleaved; the best run of each counts.
#include <stdio.h>
#include <time.h>

#include <vector>

#include "datetime/datetime.h"

static double seconds() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

int main() {
    const int n = 1000000;
    std::vector<uint32_t> values(n);
    uint32_t x = 12345;
    for (uint32_t& v : values) v = x = x * 1664525u + 1013904223u;

    double ours = 1e9, theirs = 1e9;
    volatile uint32_t sink = 0;
    for (int run = 0; run < 5; ++run) {
        double t0 = seconds();
        uint32_t sum = 0;
        for (uint32_t v : values) {
            DateFields f;
            splittime(v, &f);
            sum += jointime(&f);
        }
        double t1 = seconds();
        sink = sink + sum;
        if (t1 - t0 < ours) ours = t1 - t0;

        t0 = seconds();
        sum = 0;
        for (uint32_t v : values) {
            const time_t t = v;
            struct tm tm;
            gmtime_r(&t, &tm);
            sum += (uint32_t)timegm(&tm);
        }
        t1 = seconds();
        sink = sink + sum;
        if (t1 - t0 < theirs) theirs = t1 - t0;
    }
    printf("splittime+jointime  %8.1f ns per value\n", ours / n * 1e9);
    printf("gmtime_r+timegm     %8.1f ns per value\n", theirs / n * 1e9);
    printf("ratio               %8.2f\n", ours / theirs);
    return 0;
}
