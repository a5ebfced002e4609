// DIR$ against opendir/readdir + stat in C over one directory, in the same
// process, alternating so that both see the same load. Prints the best
// time per entry of each and their ratio.
//   dir_bench <directory/> [rounds]   (rounds 0: list nothing, for counting
//   dir_bench <directory/> dir|c      system calls: one listing of one kind)
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include <string>

#include "files/dir.h"

static double now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static long listdir(const char* path) {
    long n = 0;
    for (Text t = DIR$(path, 0); t.len; t = DIR$()) ++n;
    return n;
}

static long listc(const char* path) {
    long n = 0;
    DIR* d = opendir(path);
    if (!d) return 0;
    std::string full = path;
    const size_t base = full.size();
    struct stat st;
    for (dirent* e; (e = readdir(d));) {
        full.resize(base);
        full += e->d_name;
        memset(&st, 0, sizeof st);
        stat(full.c_str(), &st);
        ++n;
    }
    closedir(d);
    return n;
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const char* path = argv[1];
    if (argc > 2 && !strcmp(argv[2], "dir")) return listdir(path) > 0 ? 0 : 1;
    if (argc > 2 && !strcmp(argv[2], "c")) return listc(path) > 0 ? 0 : 1;
    const int rounds = argc > 2 ? atoi(argv[2]) : 5;
    double bestdir = 1e9, bestc = 1e9;
    long entries = 0;
    for (int r = 0; r < rounds; ++r) {
        double t = now();
        entries = listdir(path);
        bestdir = std::min(bestdir, now() - t);
        t = now();
        const long c = listc(path);
        bestc = std::min(bestc, now() - t);
        // Times of two different listings compare nothing.
        if (c != entries) {
            fprintf(stderr, "entry counts differ: DIR$ %ld, readdir %ld; no figures\n", entries, c);
            return 1;
        }
    }
    if (!rounds || !entries) return 0;
    printf("DIR$ over %ld entries      %8.2f us per entry\n", entries, bestdir / entries * 1e6);
    printf("readdir + stat in C        %8.2f us per entry\n", bestc / entries * 1e6);
    printf("ratio DIR$ / C             %8.2f\n", bestdir / bestc);
    return 0;
}
