// The FILEREC members: plain loads from the status record with fixed
// widths and signedness, and the record's times as date and time texts.
// The 16-bit fields (and the low halves of the two device fields) widen
// with their sign, so a mode of 0x81A4 reads as a negative number.
#pragma once
#include <stdint.h>

#include "datetime/datetime.h"
#include "filerec.h"

namespace filerec {

inline int32_t ATTR() { return (int16_t)FILEREC.mode; }
inline int32_t SIZE() { return (int32_t)FILEREC.size; }
inline int32_t Inode() { return (int32_t)FILEREC.ino; }
inline int32_t Dev() { return (int16_t)FILEREC.dev; }
inline int32_t nLink() { return (int16_t)FILEREC.nlink; }
inline int32_t UID() { return (int16_t)FILEREC.uid; }
inline int32_t GID() { return (int16_t)FILEREC.gid; }
inline int32_t DevType() { return (int16_t)FILEREC.rdev; }
inline int32_t BlkSize() { return (int32_t)FILEREC.blksize; }
inline int32_t LastRead() { return (int32_t)FILEREC.atime; }
inline int32_t LastWrite() { return (int32_t)FILEREC.mtime; }
inline int32_t LastChange() { return (int32_t)FILEREC.ctime; }

// DATE and TIME are those of the status change, not of the last write.
// Each reading converts afresh into the one date or time text buffer.
inline Text DATE() { return datetext(FILEREC.ctime); }
inline Text TIME() { return timetext(FILEREC.ctime).text; }
inline Text DATELASTREAD() { return datetext(FILEREC.atime); }
inline Text TIMELASTREAD() { return timetext(FILEREC.atime).text; }
inline Text DATELASTWRITE() { return datetext(FILEREC.mtime); }
inline Text TIMELASTWRITE() { return timetext(FILEREC.mtime).text; }

}  // namespace filerec
