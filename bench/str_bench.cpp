// STR$ of doubles: converts the first N fixed inputs (str_bench N), and
// shows the texts when a second argument is given.
#include "console/print.h"
#include "core/app.h"
#include "core/numbers.h"
#include "str_bench_inputs.h"

int main() {
    int32_t n = argc > 1 ? benchcount(argv[1]) : 0;
    makebenchinputs();
    for (int32_t i = 0; i < n; ++i) {
        Text t = STR$(benchinputs[i]);
        if (argc > 2) PRINT(t);
    }
    return 0;
}
