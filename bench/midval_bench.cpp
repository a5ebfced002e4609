// MID$ against a substring copied with memcpy, and VAL against the C
// library's strtod, timed in one process: nanoseconds per call, best of
// several rounds. Figures only; nothing is judged here.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "core/numbers.h"
#include "core/strfuncs.h"
#include "str_bench_inputs.h"

namespace {

const int rounds = 7;
const int32_t calls = 200000;

double now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// Best time of the rounds, in nanoseconds per call.
template <class F>
double best(F body) {
    double b = 1e9;
    for (int r = 0; r < rounds; ++r) {
        double t = now();
        body();
        t = now() - t;
        if (t < b) b = t;
    }
    return b / calls * 1e9;
}

void row(const char* ours, double a, const char* theirs, double b) {
    printf("%-20s %8.1f ns\n%-20s %8.1f ns\nratio                %8.2f\n", ours, a, theirs, b, a / b);
}

}  // namespace

int main() {
    // MID$: 1 to 40 bytes from varying starts of an 80-byte line.
    static const char line[] = "The quick brown fox jumps over the lazy dog, 0123456789 ABCDEFGHIJKLMNOPQRSTU";
    const int32_t len = (int32_t)sizeof line - 1;
    static char copy[128];
    long long sink = 0;
    const double mid = best([&] {
        for (int32_t i = 0; i < calls; ++i) sink += MID$(1 + i % 40, 1 + i % 40, line, len).len;
    });
    const double cmid = best([&] {
        for (int32_t i = 0; i < calls; ++i) {
            const int32_t n = 1 + i % 40;
            memcpy(copy, line + i % 40, (size_t)n);
            copy[n] = 0;
            __asm__ volatile("" : : "r"(copy) : "memory");
            sink += n;
        }
    });

    // VAL: the STR$ benchmark's numbers written with "%.15g", a third of
    // them in the exponent form.
    makebenchinputs();
    static char texts[STR_BENCH_COUNT][32];
    static int32_t lengths[STR_BENCH_COUNT];
    for (int32_t i = 0; i < STR_BENCH_COUNT; ++i)
        lengths[i] = snprintf(texts[i], sizeof texts[i], "%.15g", benchinputs[i]);
    long double total = 0;
    const double val = best([&] {
        for (int32_t i = 0; i < calls; ++i) total += VAL(texts[i % STR_BENCH_COUNT], lengths[i % STR_BENCH_COUNT]);
    });
    const double cval = best([&] {
        for (int32_t i = 0; i < calls; ++i) total += strtod(texts[i % STR_BENCH_COUNT], nullptr);
    });

    printf("MID$ of 1-40 bytes of an 80-byte text; VAL of %d numbers as \"%%.15g\" writes them\n",
           STR_BENCH_COUNT);
    row("MID$", mid, "memcpy substring", cmid);
    row("VAL", val, "strtod", cval);
    return sink == 0 || total == 0;
}
