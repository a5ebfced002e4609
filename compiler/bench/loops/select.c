/* The same as select.bas: a switch of ten branches, 50,000,000 times. */
#include <stdio.h>

static int i, k, s;

int main(void) {
    for (i = 1; i <= 50000000; ++i) {
        k = i & 15;
        switch (k) {
            case 0: s = s + 1; break;
            case 1: s = s + 3; break;
            case 2: s = s ^ 5; break;
            case 3: s = s - 7; break;
            case 4: s = s + 11; break;
            case 5: s = s ^ 13; break;
            case 6: s = s - 17; break;
            case 7: s = s + 19; break;
            case 8: s = s ^ 23; break;
            default: s = s - 1; break;
        }
    }
    printf("%d\r\n", s);
    return 0;
}
