/* pthread_create + pthread_join of an empty routine, n times: prints n and
   the microseconds per pair. */
#include <pthread.h>
#include <stdio.h>
#include <time.h>

static void* empty(void* p) { return p; }

static double microseconds(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

int main(void) {
    const int n = 1000;
    pthread_t t;
    pthread_create(&t, NULL, empty, NULL);
    pthread_join(t, NULL);
    double start = microseconds();
    for (int k = 0; k < n; ++k) {
        pthread_create(&t, NULL, empty, NULL);
        pthread_join(t, NULL);
    }
    printf("%d %g\n", n, (microseconds() - start) / n);
    return 0;
}
