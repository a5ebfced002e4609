// Handlers for one delivery: at delivery the disposition returns to the
// default and the signal is not blocked while the handler runs.
#pragma once
#include <stdint.h>

enum : int32_t { SIGNO_INT = 2, SIGNO_ALRM = 14 };

typedef void (*SignalEntry)(int32_t);

// signal (48); the previous disposition is discarded.
int32_t sigoneshot(int32_t signo, SignalEntry entry);
