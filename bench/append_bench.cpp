// Builds a 1 MiB text by 10-byte appends with bufappend and with
// std::string::append, and prints the times and the bytes that growth
// copied. Figures only; nothing is judged here.
#include <stdio.h>
#include <time.h>

#include <string>

#include "core/descriptor.h"

namespace {

const int32_t target = 1 << 20;
const int32_t piece = 10;
const int rounds = 7;
const char text[piece + 1] = "0123456789";

double now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// Returns the length built; growth copies counted when copied != null.
int32_t withbuf(Descriptor* d, long long* copied, int32_t* moves) {
    bufinit(d, 59);
    const char* loc = d->loc;
    int32_t cap = d->cap;
    while (d->len < target) {
        bufappend(text, d, piece);
        if (copied && d->loc != loc) {
            *copied += cap;  // bufrealloc copies the whole old buffer
            ++*moves;
            loc = d->loc;
            cap = d->cap;
        }
    }
    return d->len;
}

size_t withstd(std::string& s, long long* copied, int32_t* moves) {
    size_t cap = s.capacity();
    while (s.size() < (size_t)target) {
        size_t before = s.size();
        s.append(text, piece);
        if (copied && s.capacity() != cap) {
            *copied += (long long)before;
            ++*moves;
            cap = s.capacity();
        }
    }
    return s.size();
}

}  // namespace

int main() {
    double best_buf = 1e9, best_std = 1e9;
    long long sink = 0;
    for (int r = 0; r < rounds; ++r) {
        Descriptor d{};
        double t = now();
        sink += withbuf(&d, nullptr, nullptr);
        t = now() - t;
        if (t < best_buf) best_buf = t;
        bufrelease(&d);

        std::string s;
        t = now();
        sink += (long long)withstd(s, nullptr, nullptr);
        t = now() - t;
        if (t < best_std) best_std = t;
    }

    Descriptor d{};
    long long bufcopied = 0, stdcopied = 0;
    int32_t bufmoves = 0, stdmoves = 0;
    int32_t length = withbuf(&d, &bufcopied, &bufmoves);
    std::string s;
    withstd(s, &stdcopied, &stdmoves);

    printf("1 MiB by %d-byte appends, best of %d rounds\n", piece, rounds);
    printf("bufappend           %8.2f ms\n", best_buf * 1e3);
    printf("std::string::append %8.2f ms\n", best_std * 1e3);
    printf("time ratio          %8.2f   (target <= 1.5)\n", best_buf / best_std);
    printf("final length        %8d bytes, RAM %d\n", length, d.cap);
    printf("bufappend growth    %8lld bytes copied in %d moves = %.2f x length   (target <= 3)\n",
           bufcopied, bufmoves, (double)bufcopied / length);
    printf("std::string growth  %8lld bytes copied in %d moves = %.2f x length\n", stdcopied,
           stdmoves, (double)stdcopied / length);
    return sink == 0;
}
