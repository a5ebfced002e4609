/* The C library's side of the STR$ benchmark: snprintf("%.15g") of the same
   inputs (str_bench_glibc N [show]). */
#include <stdio.h>

#include "str_bench_inputs.h"

int main(int argc, char** argv) {
    int32_t n = argc > 1 ? benchcount(argv[1]) : 0;
    char text[64];
    makebenchinputs();
    for (int32_t i = 0; i < n; ++i) {
        snprintf(text, sizeof text, "%.15g", benchinputs[i]);
        if (argc > 2) puts(text);
    }
    return 0;
}
