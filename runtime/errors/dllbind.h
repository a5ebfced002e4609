// Routines of shared libraries. A declared routine has a 32-bit slot and an
// entry point that jumps through it; DECLARE fills the slot at the place
// where it stands. Calls pass 32-bit arguments on the stack, last first,
// and the routine removes them (stdcall).
//
//   DLLROUTINE(int32_t, ValueFromDll, ())     at file scope, once
//   DECLARE(ValueFromDll, "./demolib.so");    where the program declares it
//   int32_t v = ValueFromDll();
#pragma once
#include <stdint.h>

// The loader's two entry points, from libdl.so.2 (C convention).
extern "C" void* dlopen(const char* path, int32_t mode);
extern "C" void* dlsym(void* handle, const char* name);
enum : int32_t { RTLD_NOW = 2 };

// The routine's address, or run-time error 0 (path) or 1 (name).
void* dllbind(const char* path, const char* name);

// Where an entry point goes before its declaration has run: run-time
// error 1 with the routine's name, rather than a jump to address 0.
extern "C" [[noreturn]] void dllunbound(const char* name);

// The routine's symbol and the name the library exports may differ: the
// exported name is a string literal.
#define DLLROUTINE(type, name, params) DLLROUTINE_AS(type, name, params, #name)
#define DLLROUTINE_AS(type, name, params, exported)                        \
    extern "C" __attribute__((stdcall)) type name params;                  \
    extern "C" void* name##_slot;                                          \
    extern "C" const char name##_name[];                                   \
    __asm__(".pushsection .text." #name ",\"ax\",@progbits\n"              \
            ".type " #name ", @function\n" #name ":\n"                     \
            "\tjmp *" #name "_slot\n"                                      \
            ".size " #name ", . - " #name "\n"                             \
            ".pushsection .text." #name "_unbound,\"ax\",@progbits\n"      \
            #name "_unbound:\n"                                            \
            "\tpushl $" #name "_name\n"                                    \
            "\tcall dllunbound\n"                                          \
            ".pushsection .data." #name "_slot,\"aw\",@progbits\n"         \
            ".p2align 2\n" #name "_slot:\n"                                \
            "\t.long " #name "_unbound\n"                                  \
            ".pushsection .rodata." #name "_name,\"a\",@progbits\n"        \
            #name "_name:\n"                                               \
            "\t.asciz \"" exported "\"\n"                                 \
            ".popsection\n.popsection\n.popsection\n.popsection")

#define DECLARE(name, path) (name##_slot = dllbind(path, name##_name))
