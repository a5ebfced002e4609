/* The same loop as forstep.bas: 100,000,000 passes, each folded in. */
#include <stdio.h>

static int i, s;

int main(void) {
    for (i = 1; i <= 300000000; i += 3) s ^= i;
    printf("%d\r\n", s);
    return 0;
}
