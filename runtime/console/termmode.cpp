// termmode: raw mode 0 or normal mode 7. The terminal's own settings are
// read once, at the first call, and are what normal mode restores.
#include "core/app.h"
#include "keyboard.h"

Termios savedsettings;
Termios rawrecord;
int32_t currentmode = MODE_NORMAL;
bool notaterminal;

void termmode(int32_t mode) {
    // An input-flags word of 0 means "not read yet".
    // A failed query is also how the keyboard routines learn that standard
    // input is a file, a pipe or closed, where a read of 0 bytes is its end.
    if (savedsettings.iflag == 0) notaterminal = sys_ioctl(hstdin, TCGETS, &savedsettings) < 0;
    if (mode != currentmode) {
        currentmode = mode;
        if (mode == MODE_RAW) {
            // No echo, no editing, no signal keys, no output processing;
            // VMIN = VTIME = 0 makes a read return at once.
            rawrecord = Termios{};
            for (int i = 0; i < 19; ++i) rawrecord.cc[i] = 255;
            rawrecord.cc[5] = 0;  // VTIME
            rawrecord.cc[6] = 0;  // VMIN
            sys_ioctl(hstdin, TCSETS, &rawrecord);
        } else {
            sys_ioctl(hstdin, TCSETS, &savedsettings);
        }
    }
    // Input received but not read is discarded on every call.
    sys_ioctl(0, TCFLSH, (void*)TCIFLUSH);
}
