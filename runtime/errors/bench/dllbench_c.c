/* The same 10,000,000 calls of the library routine, called directly from C
   (linked against the library), timed the same way. */
#include <stdio.h>
#include <time.h>

__attribute__((stdcall)) int Next(int x);

static long now(void) {
    struct timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000000L + ts.tv_nsec / 1000;
}

int main(void) {
    int x = 0;
    long start = now();
    for (int i = 0; i < 10000000; ++i) x = Next(x);
    printf("%ld %d\r\n", now() - start, x);
    return 0;
}
