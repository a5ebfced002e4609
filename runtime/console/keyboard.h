// Keyboard modes, pauses, line input, cursor queries and sleeping.
#pragma once
#include <stdint.h>

#include "core/descriptor.h"

// The kernel's i386 termios as TCGETS and TCSETS exchange it.
struct Termios {
    uint32_t iflag, oflag, cflag, lflag;
    uint8_t line;
    uint8_t cc[19];
};
static_assert(sizeof(Termios) == 36, "kernel termios is 36 bytes");

enum : int32_t { MODE_RAW = 0, MODE_NORMAL = 7 };

extern Termios savedsettings;  // filled at the first termmode call
extern Termios rawrecord;
extern int32_t currentmode;    // 7 at start

void termmode(int32_t mode);
