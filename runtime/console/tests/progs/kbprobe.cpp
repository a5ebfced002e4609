// Test-only: runs the keyboard operation named by its first argument and
// shows what it returned.
#include "console/keyboard.h"
#include "console/print.h"

static Descriptor line;

static bool is(const char* name) {
    const char* a = argv[1];
    while (*name && *a == *name) ++a, ++name;
    return *a == *name;
}

static void shownumber(int32_t v) {
    char digits[12];
    int32_t i = 12;
    uint32_t u = v < 0 ? 0u - (uint32_t)v : (uint32_t)v;
    do digits[--i] = (char)('0' + u % 10);
    while (u /= 10);
    if (v < 0) digits[--i] = '-';
    printtext(digits + i, 12 - i);
}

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
            PRINTON("<", line, ">");
            shownumber(line.len);
            printcrlf();
        }
    } else if (is("readkeys")) {
        PRINT("ready");
        Text keys = readkeys(3);
        PRINT("<", keys, ">");
    } else if (is("cursor")) {
        const int32_t row = CSRLIN();
        const int32_t column = POS();
        PRINTON("row ");
        shownumber(row);
        PRINTON(" col ");
        shownumber(column);
        printcrlf();
    } else if (is("input")) {
        INPUT({"name? ", 6}, &line);
        PRINT("<", line, ">");
    } else if (is("sleep")) {
        static const long double times[] = {2.75L, 0.5L, 1.0L, -1.0L, -2.5L, 0.0000000006L};
        for (long double t : times) {
            SLEEP(t);
            shownumber(sleeprequest[0]);
            PRINTON(" ");
            shownumber(sleeprequest[1]);
            printcrlf();
        }
    } else {
        return 2;
    }
    return 0;
}
