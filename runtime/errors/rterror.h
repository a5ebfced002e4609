// The run-time error exit: message, terminal back to normal, status n + 1.
#pragma once
#include <stdint.h>

enum : int32_t {
    ERR_LIBRARY = 0,
    ERR_FUNCTION = 1,
    ERR_MEMORY = 2,
    ERR_INDEX = 3,
    ERR_RESOURCE = 4,
    ERR_VARIANT = 5,
    ERR_DIVISION = 6,
    ERR_RETURN = 7,
    ERR_GOSUB = 8,
};

// Nine rows of 19 characters, each followed by a NUL.
extern const char errormessages[9][20];

[[noreturn]] void rterror(int32_t number, const char* detail = nullptr);
