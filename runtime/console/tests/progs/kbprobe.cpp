// Test-only: runs the keyboard operation named by its first argument and
// shows what it returned.
#include "console/keyboard.h"
#include "console/print.h"
#include "core/numbers.h"
#include "core/strfuncs.h"

static Descriptor line;

static bool is(const char* name) { return strcompare(argv[1], hLEN(argv[1]), name, hLEN(name)) == 0; }

int main() {
    if (argc < 2) return 2;
    if (is("pause")) {
        PRINT("ready");
        PAUSE();
        PRINT("done");
    } else if (is("pausekey")) {
        PRINT("ready");
        PAUSEKEY();
        PRINT("done");
    } else if (is("readline")) {
        for (int i = 0; i < 4; ++i) {
            PRINTON("?");
            readline(&line);
            PRINT("<", line, ">", line.len);
        }
    } else if (is("readkeys")) {
        PRINT("ready");
        Text keys = readkeys(3);
        PRINT("<", keys, ">");
    } else if (is("cursor")) {
        const int32_t row = CSRLIN();
        const int32_t column = POS();
        PRINT("row ", row, " col ", column);
    } else if (is("input")) {
        INPUT({"name? ", 6}, &line);
        PRINT("<", line, ">");
    } else if (is("lineinput")) {
        LINEINPUT({"line? ", 6}, &line);
        PRINT("<", line, ">");
    } else if (is("inputnum")) {
        const long double n = INPUTNUM({"n? ", 3});
        PRINT("<", n, ">");
    } else if (is("sleep")) {
        static const long double times[] = {2.75L, 0.5L, 1.0L, -1.0L, -2.5L, 0.0000000006L,
                                            1.9999999999L, 0.9999999996L};
        for (long double t : times) {
            SLEEP(t);
            PRINT(sleeprequest[0], " ", sleeprequest[1]);
        }
    } else {
        return 2;
    }
    return 0;
}
