/* The fixed inputs of the STR$ benchmark, built the same way on both sides:
   short decimals, whole numbers, repeating fractions and raw bit patterns
   from 2^-70 to 2^89 (zeros, plain and exponent forms). */
#ifndef STR_BENCH_INPUTS_H
#define STR_BENCH_INPUTS_H
#include <stdint.h>

#define STR_BENCH_COUNT 1000

static double benchinputs[STR_BENCH_COUNT];

static uint32_t benchseed = 12345;

static uint32_t benchrandom(void) {
    benchseed = benchseed * 1103515245u + 12345u;
    return (benchseed >> 16) | (benchseed << 16);
}

static void makebenchinputs(void) {
    for (int32_t i = 0; i < STR_BENCH_COUNT; ++i) {
        uint32_t r = benchrandom();
        uint32_t s = benchrandom();
        volatile double d;
        switch (i % 4) {
        case 0:
            d = (double)(int32_t)(r % 2000000) / 1000.0;
            break;
        case 1:
            d = (double)(int32_t)r;
            break;
        case 2:
            d = (double)(int32_t)(r % 100000) / (double)(int32_t)(s % 1000 + 1);
            break;
        default: {
            uint64_t bits = ((uint64_t)(1023 - 70 + r % 160) << 52) |
                            ((uint64_t)(s & 0xFFFFF) << 32) | benchrandom();
            union {
                uint64_t u;
                double d;
            } pun;
            pun.u = bits;
            d = pun.d;
        }
        }
        benchinputs[i] = (s & 0x80000000u) ? -d : d;
    }
}

static int32_t benchcount(const char* arg) {
    int32_t n = 0;
    while (*arg >= '0' && *arg <= '9') n = n * 10 + (*arg++ - '0');
    return n > STR_BENCH_COUNT ? STR_BENCH_COUNT : n;
}

#endif
