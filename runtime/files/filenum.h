// Files by number: OPEN ... AS #n and the statements and functions that
// take a file number. Each number from 1 to 255 owns a FILE stream (the
// FILE object's descriptor, whose routines open, position, size, move
// items and close it) and a buffer of its own, so that text is read and
// written a block at a time: the bytes read ahead of the program, or
// written but not yet handed to the kernel. The stream's pos is always the
// program's position; the kernel's offset differs from it only by what the
// buffer holds. Every failure is a run-time error (trappable), never a
// silent result.
#pragma once
#include "core/app.h"
#include "errors/rterror.h"

// OPEN's modes, and the GW-BASIC letters I, O, A, R, B (openkind).
enum : int32_t { FN_INPUT = 1, FN_OUTPUT = 2, FN_APPEND = 3, FN_RANDOM = 4, FN_BINARY = 5 };
// What the buffer holds: nothing, bytes read ahead, bytes written behind.
enum : int32_t { FN_IDLE = 0, FN_READING = 1, FN_WRITING = 2 };
// GET and PUT without a position: the next record or byte.
enum : int32_t { FN_NEXT = INT32_MIN };
// The buffer's size (each open number may hold one, and the heap is
// 8 MiB); RANDOM's record length without LEN.
enum : int32_t { FN_BUFFER = 8192, FN_RECLEN = 128 };

struct FileNumber {
    Descriptor f;      // the FILE stream; pos is the program's position
    Descriptor io;     // the buffer: read ahead (pos to len not yet taken), or written (0 to len)
    int32_t kind;      // FN_INPUT ... FN_BINARY; 0 while the number is not open
    int32_t reclen;    // RANDOM's record length
    int32_t column;    // bytes since the last line end written: TAB's and the zones' column
    int32_t state;     // FN_IDLE, FN_READING or FN_WRITING
    int32_t shortget;  // the last GET found fewer bytes than it asked for
};
extern FileNumber filenumbers[256];  // [0] is never used

// --- statements and functions ---------------------------------------------

// OPEN path FOR kind AS #n [LEN = reclen]: reclen 0 is RANDOM's default.
void OPENFILE(const char* path, int32_t kind, int32_t n, int32_t reclen = 0);
// The GW-BASIC form's mode letter ("I", "o", ...); "Bad file mode" else.
int32_t openkind(Text mode);
void CLOSEFILE(int32_t n);  // CLOSE #n: a number not open is let be
void CLOSEALL();            // CLOSE
int32_t FREEFILE();         // the lowest free number; "Too many files" when none

// LINE INPUT #n, var: the next line, ended by LF or CR LF (neither is
// kept); a last line needs no line end.
void LINEINPUTFILE(int32_t n, Descriptor* var);
// INPUT #n: the next comma-separated field into a text variable (quoted
// fields keep their commas), or the next number.
void INPUTFILE(int32_t n, Descriptor* var);
long double INPUTFILENUM(int32_t n);
// INPUT$(count, #n): count bytes, in the line-input work string.
Text INPUTSTRFILE(int32_t count, int32_t n);

// EOF, LOF, LOC and SEEK as the classic BASICs give them (positions
// 1-based; RANDOM's in records). EOF is 1 for true; the classic level's -1
// is the caller's.
int32_t EOFFILE(int32_t n);
int32_t LOFFILE(int32_t n);
int32_t LOCFILE(int32_t n);
int32_t SEEKFILE(int32_t n);
void SEEKSTMT(int32_t n, int32_t position);  // SEEK #n, position

// GET #n, [position], var and PUT: size bytes at item, at a byte position
// (BINARY) or in a record of LEN bytes (RANDOM); FN_NEXT where the
// statement gives no position. Numbers, fixed texts and records alike.
void GETFILE(int32_t n, int32_t position, void* item, int32_t size);
void PUTFILE(int32_t n, int32_t position, const void* item, int32_t size);

// NAME old AS new (never over an existing file), MKDIR, RMDIR, and KILL
// and CHDIR in the forms whose failure is an error. KILL of a file a number
// holds open is "File already open" in both KILLs; KILLOPEN, of programs
// that trap no errors, lets its other failures be, as KILL does.
void NAMEFILE(const char* from, const char* to);
void MKDIR(const char* path);
void RMDIR(const char* path);
void KILLCHECKED(const char* path);
void KILLOPEN(const char* path);
void CHDIRCHECKED(const char* path);

// The END of a program that uses files by number, which defines
// END(n) as a call of this: the buffers written out, then endexit.
[[noreturn]] void endfiles(int32_t n);

// --- the routines beneath them ----------------------------------------------

// The open record of number n; "Bad file name or number" otherwise.
FileNumber* filenum(int32_t n);
// The same, for reading or writing text: "Bad file mode" where the mode
// does not allow it.
FileNumber* fileforread(int32_t n);
FileNumber* fileforwrite(int32_t n);
// Bytes read ahead into the buffer (0 at the end of the file).
int32_t filefill(FileNumber* r);
// The buffer emptied: written bytes handed over, bytes read ahead given
// back, so that the kernel's offset is the stream's pos.
void fileidle(FileNumber* r);
// Written bytes handed to the kernel: 0, or the kernel's error (the bytes
// are dropped either way).
int32_t filedrain(FileNumber* r);
// Bytes written through the buffer; fileprint also keeps the column.
void fileput(FileNumber* r, const char* p, int32_t n);
void fileprint(FileNumber* r, const char* p, int32_t n);
inline void fileprint(FileNumber* r, Text t) { fileprint(r, t.ptr, t.len); }
// The run-time error of a kernel error; missing is the error a missing
// name gives in this place (File not found or Path not found).
[[noreturn]] void fileerror(int32_t kernelerror, int32_t missing);
