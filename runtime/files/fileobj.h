// The FILE object: a descriptor used as a stream. With a buffer (base not
// 0) it is a memory stream, whose transfers copy at pos; without one it is
// a file stream over the handle in fd. Statements take the object from
// curfile, expressions from curfilefn, as compiled code sets them.
#pragma once
#include "core/app.h"

// Open's modes: 0 reads, 1 writes, 65535 reads and writes and creates a
// missing file, anything else reads and writes. Nothing truncates.
enum : int32_t { OPEN_READ = 0, OPEN_WRITE = 1, OPEN_CREATE = 65535 };

int32_t Open(const char* path, int32_t mode);      // curfile
void Close();                                      // curfile
int32_t fileseek(int32_t n);                       // curfile: Position = n
void filesize();                                   // curfile: len = cap = size
void WriteLine(const char* text, int32_t length);  // curfile: text, "\r\n"
inline void WriteLine(Text t) { WriteLine(t.ptr, t.len); }
// Moves count bytes between an item and the stream; direction 1 writes.
// The bytes moved, or a negative kernel error (-9 on an object not open).
int32_t filexfer(Descriptor* f, void* address, int32_t count, int32_t direction);
// Up to count bytes (count > 0), or the next line without its "\r\n"
// (count -1), in the line-input work string.
Text readstr(int32_t count, Descriptor* f);
// The whole file taken into memory: from then on a memory stream.
Text fileload(Descriptor* f);

// ReadLine reads a file stream ahead of its position, in a window of its
// own, and leaves the kernel's offset at the window's end. Whatever else
// reads, writes or moves a file stream first calls filesync, which (once a
// window exists) puts the offset back at the position and drops the
// window; a program without ReadLine carries no window.
extern void (*filebehind)(Descriptor* f);
inline void filesync(Descriptor* f) {
    if (filebehind) filebehind(f);
}

// EOF (curfilefn): nothing left before the end-of-stream mark.
// The difference is taken modulo 2^32 and read as signed, as the machine does.
inline int32_t fileeof() { return (int32_t)((uint32_t)curfilefn->cap - (uint32_t)curfilefn->pos) <= 0; }
inline int32_t handle(const Descriptor* f) { return f->fd; }
inline Text ReadLine(Descriptor* f) { return readstr(-1, f); }
inline int32_t Write(Descriptor* f, const void* item, int32_t size) {
    return filexfer(f, const_cast<void*>(item), size, 1);
}
inline int32_t Read(Descriptor* f, void* item, int32_t size) { return filexfer(f, item, size, 0); }
// A string item is written whole: its own Position goes back to 0 first.
inline int32_t Write(Descriptor* f, Descriptor* item) {
    item->pos = 0;
    return filexfer(f, item->loc, item->len, 1);
}
