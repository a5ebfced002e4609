// The DATE object: the eight calendar fields as a plain record, and its
// members as compiled at the place of use. Assigning a member is a plain
// store; nothing is checked or recomputed.
#pragma once
#include "datetime.h"

using DATE = DateFields;

// .Update: the current local time.
inline void Update(DATE* d) {
    const uint32_t t = timenow();
    splittime(t - (uint32_t)timetext(t).offset, d);
}

// .UpdateUTC: the current time in UTC.
inline void UpdateUTC(DATE* d) { splittime(timenow(), d); }

// .SaveInt: the time value of the fields.
inline uint32_t SaveInt(const DATE* d) { return jointime(d); }

// .LoadInt(t): the fields of t, taken as UTC.
inline void LoadInt(DATE* d, uint32_t t) { splittime(t, d); }
