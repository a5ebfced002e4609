/* Test-only shared library with the routines dllcall and rterrors declare,
   all stdcall. ArgsToDll prints what it received, so a wrong argument order
   or count shows on the screen; built once more without it. */
#include <stdio.h>
#include <unistd.h>

#define STDCALL __attribute__((stdcall))

static void say(const char* text, int length) {
    if (write(1, text, (size_t)length) != length) _exit(99);
}

STDCALL void HelloFromDll(void) { say("Hello from the test library\r\n", 29); }

#ifndef WITHOUT_ARGSTODLL
STDCALL void ArgsToDll(int a, int b, int c) {
    char line[80];
    say(line, snprintf(line, sizeof line, "ArgsToDll received %d, %d, %d\r\n", a, b, c));
}
#endif

STDCALL int ValueFromDll(void) { return -1234567; }

STDCALL int GetMinnie(void) { return 1; }
STDCALL int GetMickey(void) { return 2; }
