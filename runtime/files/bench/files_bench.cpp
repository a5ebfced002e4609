// Whole-file load and save of 4 MiB, and ReadLine over 1 MiB of 40-byte
// lines, against C stdio in the same run. Prints figures; judges nothing.
//   files_bench time DIR    makes the inputs in DIR and times both sides
//   files_bench MODE FILE   one pass of one side, for counting its calls:
//                           load, cload, lines, memlines, fgets
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include <string>

#include "core/heap.h"
#include "files/fileobj.h"
#include "files/wholefile.h"

namespace {

const int rounds = 9;
const int32_t bigsize = 4 << 20;
const int32_t linelen = 40;  // 38 bytes and "\r\n"
const int32_t linecount = (1 << 20) / linelen;

double now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// A loaded string's cap is its length, not its block: right after the load
// the heap's last block is the string's, and all of it is given back so
// that the rounds do not use up the heap.
void release(Descriptor* d, Block b) {
    if (b.addr == d->loc) d->cap = b.size;
    bufrelease(d);
}

void ourload(const char* src, const char* dst) {
    Descriptor d{};
    LoadFromFile(&d, src);
    const Block b{lastblock, lastsize};
    if (dst) SaveToFile(&d, dst);
    release(&d, b);
}

void cload(const char* src, const char* dst) {
    FILE* f = fopen(src, "rb");
    struct stat st;
    fstat(fileno(f), &st);
    char* buf = (char*)malloc((size_t)st.st_size + 1);
    size_t n = fread(buf, 1, (size_t)st.st_size, f);
    fclose(f);
    if (dst) {
        FILE* g = fopen(dst, "wb");
        fwrite(buf, 1, n, g);
        fclose(g);
    }
    free(buf);
}

int32_t ourlines(const char* path) {
    Descriptor f{};
    curfile = curfilefn = &f;
    Open(path, OPEN_READ);
    int32_t n = 0;
    while (!fileeof()) n += ReadLine(&f).len > 0;
    Close();
    return n;
}

int32_t memlines(const char* path) {
    Descriptor m{};
    LoadFromFile(&m, path);
    const Block b{lastblock, lastsize};
    curfilefn = &m;
    int32_t n = 0;
    while (!fileeof()) n += ReadLine(&m).len > 0;
    release(&m, b);
    return n;
}

int32_t cgets(const char* path) {
    FILE* f = fopen(path, "rb");
    char line[256];
    int32_t n = 0;
    while (fgets(line, sizeof line, f)) n += line[0] != '\n';
    fclose(f);
    return n;
}

void makeinputs(const std::string& big, const std::string& lines) {
    std::string data((size_t)bigsize, '\0');
    for (size_t i = 0; i < data.size(); ++i) data[i] = (char)(i * 2654435761u >> 24);
    FILE* f = fopen(big.c_str(), "wb");
    fwrite(data.data(), 1, data.size(), f);
    fclose(f);
    std::string text;
    for (int32_t i = 0; i < linecount; ++i) {
        char line[64];
        snprintf(line, sizeof line, "%08d this line is forty bytes long..\r\n", i);
        text += line;
    }
    f = fopen(lines.c_str(), "wb");
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

template <class F>
double best(F f) {
    double t = 1e9;
    for (int i = 0; i < rounds; ++i) {
        const double t0 = now();
        f();
        const double dt = now() - t0;
        if (dt < t) t = dt;
    }
    return t;
}

void timeall(const std::string& dir) {
    const std::string big = dir + "/big", lines = dir + "/lines";
    const std::string out1 = dir + "/out1", out2 = dir + "/out2";
    makeinputs(big, lines);
    // Each side runs once before timing, so both read from the page cache.
    ourload(big.c_str(), out1.c_str());
    cload(big.c_str(), out2.c_str());
    const double ours = best([&] { ourload(big.c_str(), out1.c_str()); });
    const double theirs = best([&] { cload(big.c_str(), out2.c_str()); });
    printf("load+save 4 MiB, LoadFromFile+SaveToFile %8.2f ms\n", ours * 1e3);
    printf("load+save 4 MiB, fread+fwrite            %8.2f ms\n", theirs * 1e3);
    printf("ratio                                    %8.2f\n", ours / theirs);

    int32_t nf = 0, nm = 0, nc = 0;
    const double tf = best([&] { nf = ourlines(lines.c_str()); });
    const double tm = best([&] { nm = memlines(lines.c_str()); });
    const double tc = best([&] { nc = cgets(lines.c_str()); });
    printf("ReadLine, file stream   %8.1f ns/line  (%d lines)\n", tf * 1e9 / nf, nf);
    printf("ReadLine, memory stream %8.1f ns/line  (%d lines, load included)\n", tm * 1e9 / nm, nm);
    printf("fgets                   %8.1f ns/line  (%d lines)\n", tc * 1e9 / nc, nc);
    printf("ratio file stream/fgets   %8.2f\n", tf / tc);
    printf("ratio memory stream/fgets %8.2f\n", tm / tc);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string mode = argv[1];
    const char* path = argv[2];
    if (mode == "time")
        timeall(path);
    else if (mode == "load")
        ourload(path, nullptr);
    else if (mode == "cload")
        cload(path, nullptr);
    else if (mode == "lines")
        printf("%d\n", ourlines(path));
    else if (mode == "memlines")
        printf("%d\n", memlines(path));
    else if (mode == "fgets")
        printf("%d\n", cgets(path));
    else
        return 2;
    return 0;
}
