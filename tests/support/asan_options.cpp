// Sanitizer builds of the unit tests: LeakSanitizer's exit scan never ends
// under the i386 emulator, and the runtime's heap is never freed anyway.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
